/*
 * Loads XML descriptions through Board and inspects what the loader leaves behind: device and
 * sensor records, reported locations, the location table and entity types. Constructing a Board
 * runs the load, so identity settings such as the customer have to be in place before it. Elements
 * left out get defaults, and the tests put a full description beside a bare one to show both.
 * Numbers too large for a field are cut to its low bits.
 */
#include "standin/sensor_services.hpp"
#include "tests/support/board.hpp"

namespace {

using namespace testing_support;
using Locations = std::vector<std::pair<int, int>>;

// The prefix picks the base, so "012" is octal and gives 10, and reading stops at the first
// character that does not fit. The field has 16 bits: 0x80001234 keeps 0x1234, and 0x100000005
// keeps 5 rather than stopping at a limit.
TEST(Description, ReadsNumbersInThreeBasesAndCutsThemToTheField) {
    const std::pair<const char*, int> cases[] = {
        {"10", 10},     {"0x0A", 10},           {"012", 10},        {"12abc", 12}, {"abc", 0},
        {"-2", 0xFFFE}, {"0x80001234", 0x1234}, {"0x100000005", 5}, {"", 0xFFFF},
    };
    for (auto [text, value] : cases) {
        Board board(device("TMP75").with("device_id", text));
        EXPECT_EQ(board.deviceRecord().usDeviceId, value) << text;
    }
}

TEST(Description, FillsADeviceRecordOrGivesItDefaults) {
    Board board({device("LM90")
                     .bus(6)
                     .via(0xE0, 2)
                     .via(0xE2, 4)
                     .via(0xE4, 8)
                     .slave(0x90)
                     .slave(0x92)
                     .slave(0x94)
                     .with("i2c_device_slave_cnt", 3)
                     .with("i2c_switch1_type", "pca9548")
                     .with("i2c_switch2_type", "PCA9544")
                     .with("i2c_switch3_type", "PCA9545")
                     .with("device_code", 0x17)
                     .with("device_BoardType", "bt28"),
                 device("LM90").with("device_BoardType", "BT37")});
    // Switch and board type names are matched without regard to case: "pca9548" gives 3 and "bt28"
    // gives 0x1E.
    const DevCfg& full = board.deviceRecord(0);
    EXPECT_EQ(std::tuple(full.FuncIndex, full.uiConnectType, full.ucDeviceCode, full.ucBoardType),
              std::tuple(33U, 1U, 0x17, 0x1E));
    EXPECT_EQ(board.address(0), (standin::Address{6, 0x90, {{0xE0, 2}, {0xE2, 4}, {0xE4, 8}}}));
    const I2cCfg& route = full.stI2cCfg;
    EXPECT_EQ(std::tuple(route.auiSwitchType[0], route.auiSwitchType[1], route.auiSwitchType[2]),
              std::tuple(3U, 1U, 2U));
    EXPECT_EQ(std::tuple(route.ucDeviceSlaveCnt, route.ucDeviceSlave[1], route.ucDeviceSlave[2]),
              std::tuple(3, 0x92, 0x94));

    // BT37 is not a known board type and ends at 0xFF, the same value that a missing device code
    // gets. A missing switch type becomes 4, a missing port 1, and the slave count is 1 even
    // though no slave is named.
    const DevCfg& bare = board.deviceRecord(1);
    EXPECT_EQ(std::tuple(bare.ucDeviceCode, bare.ucBoardType, bare.usDeviceInstance),
              std::tuple(0xFF, 0xFF, 0xFFFF));
    EXPECT_EQ(std::tuple(bare.stI2cCfg.auiSwitchType[0], bare.stI2cCfg.PortVal[2],
                         bare.stI2cCfg.ucDeviceSlaveCnt),
              std::tuple(4U, 1, 1));
}

TEST(Description, FillsASensorRecordOrGivesItDefaults) {
    Board board(device("TMP75")
                    .sensor("psu_Max_temp")
                    .name("A name of twenty chr")
                    .with("sensor_heat_name", "Heat")
                    .with("monitor_interval", 2)
                    .with("monitor_state", 3)
                    .with("nornal_value", 0x104)
                    .with("poweron_delay", 5)
                    .with("sysreset_delay", 6)
                    .sensor("TEMPERATURE"));
    // Neither sensor has a number, so both show 0xFF. The second also shows the defaults: an
    // interval of 1 and zero for state, normal value and delays. 0x104 proves that the normal
    // value is wider than a byte.
    const auto numbers = [&](int i) {
        const SensorCommonCfg& c = board.sensor(i).stCommonCfg;
        return std::vector<uint32_t>{c.uiSensorDataType, c.usSensorNum,   c.ucMonitorInterval,
                                     c.ucMonitorState,   c.usNormalValue, c.ucPowerOnDelay,
                                     c.ucSysResetDelay};
    };
    EXPECT_EQ(numbers(0), (std::vector<uint32_t>{37, 0xFF, 2, 3, 0x104, 5, 6}));
    EXPECT_EQ(numbers(1), (std::vector<uint32_t>{38, 0xFF, 1, 0, 0, 0, 0}));
    // The name is cut after 16 characters and still ends in a terminator, so it can be compared as
    // a string.
    EXPECT_STREQ(board.sensor(0).stCommonCfg.szSensorInternalName, "A name of twenty");
    EXPECT_STREQ(board.sensor(0).stCommonCfg.szSensorHeatName, "Heat");
}

TEST(Locations, AreReportedForLocatedTypesAndRestartInEachGroup) {
    Board board({device("TMP75")
                     .sensor("TEMP")
                     .number(1)
                     .sensor("HDD_REAR_TEMP")
                     .number(2)
                     .with("z_location", 20),
                 device("TMP75")
                     .sensor("DIMM_VOLT_MERGE")
                     .number(0x1FF)
                     .with("z_location", 30)
                     .sensor("VOLT")
                     .number(4)});
    // The VOLT sensor is not reported, since its type has no location, and a missing z_location
    // counts as 0. The report carries the number in one byte, so 0x1FF arrives as 0xFF, while the
    // table keeps it whole.
    EXPECT_EQ(standin::sensorServices.locations, (Locations{{1, 0}, {2, 20}, {0xFF, 30}}));
    // The second device starts again at entry 0 and overwrites sensor 1 there. Entry 1 still holds
    // sensor 2 of the first device, because the table is not cleared in between.
    EXPECT_EQ(std::tuple(g_stLocationTbl[0].usSensorNum, g_stLocationTbl[0].ucZLocation),
              std::tuple(0x1FF, 30));
    EXPECT_EQ(std::tuple(g_stLocationTbl[1].usSensorNum, g_stLocationTbl[1].ucZLocation),
              std::tuple(2, 20));
}

// The sensors beyond the table are still reported to the service, and they must not land on its
// entry 254.
TEST(Locations, AGroupLongerThanTheTableIsStillLoaded) {
    DeviceXml group = device("TMP75");
    for (int i = 0; i < 300; ++i) group.sensor().number(i);
    Board board(group);
    EXPECT_EQ(standin::sensorServices.locations.size(), 300U);
    EXPECT_EQ(g_stLocationTbl[254].usSensorNum, 254);
}

TEST(Entities, AreReadOnOneBoardForTwoCustomers) {
    // An unknown type such as "DIMM_" falls back to type 10 and number 3, which also replaces the
    // 5 from entity_num. A missing or empty element does the same and logs a complaint. Another
    // customer or another board gets zeros without one.
    const struct {
        BoardId board;
        uint32_t customer;
        std::optional<std::string> text;
        int type, number;
        Texts complaints;
    } cases[] = {
        {boards::kUley1304, 10, "pcie", 3, 5, {}},
        {boards::kUley1304, 2, "DIMM_G", 5, 5, {}},
        {boards::kUley1304, 2, "DIMM_", 10, 3, {}},
        {boards::kUley1304, 2, "", 10, 3, {"SIVO_XmlGetSenEntityType pcTmp is NULL\n"}},
        {boards::kUley1304,
         2,
         std::nullopt,
         10,
         3,
         {"SIVO_XmlGetSenEntityType pstNodeTmp is NULL\n"}},
        {boards::kUley1304, 3, "CPU", 0, 0, {}},
        {boards::kAlder, 10, "CPU", 0, 0, {}},
    };
    for (const auto& c : cases) {
        standin::identity.customerId = c.customer;
        DeviceXml group = device("TMP75").sensor().with("entity_num", 5);
        // Without a text the element is left out altogether, which takes a different path from an
        // element that is present but empty.
        if (c.text) group.with("entity_type", *c.text);
        Board board(c.board, group);
        const TblEntry& entry = *SIVO_GetSensorsTblEntry(0);
        EXPECT_EQ(std::tuple(entry.ucEntityType, entry.ucEntityNum), std::tuple(c.type, c.number));
        EXPECT_EQ(loggedAt(DiagCritical), c.complaints);
    }
}

}  // namespace
