/*
 * Checks the parsers that turn XML elements into the private byte area, aucPriCfg, of a device or
 * sensor record. The type name of the device selects the parser, which runs while a Board is
 * constructed. The table tests load each type with and without its elements and compare the whole
 * area, so both the layout and the defaults are pinned down. The remaining tests cover log texts,
 * null arguments and a power supply whose route is changed during loading. Code that reads these
 * areas depends on the byte positions, so moving a field breaks it.
 */
#include "sensor/framework/parsers.h"

#include "tests/support/board.hpp"

namespace {

using namespace testing_support;
using Elements = std::vector<std::pair<std::string, std::string>>;

struct AreaCase {
    const char* type;
    Elements elements;
    Bytes filled;    // the area's first bytes; the rest is zero
    Bytes defaults;  // the same without the elements
};

DeviceXml with(DeviceXml group, const Elements& elements) {
    for (const auto& [name, text] : elements) group.with(name, text);
    return group;
}

// The expected bytes are padded with zeros to the area's length, so a stray write behind the
// listed fields is caught as well.
void expectArea(std::span<const uint8_t> area, Bytes expected) {
    expected.resize(area.size());
    EXPECT_EQ(Bytes(area.begin(), area.end()), expected);
}

TEST(Parsers, FillDeviceAreas) {
    // Values are cut to their field: 0x155 in one byte leaves 0x55. The INA3221 fields have two
    // bytes, low byte first, so 0x7127 is stored as 0x27, 0x71, and critical comes before warning
    // for each channel.
    const AreaCase cases[] = {
        {"EMC1412",
         {{"critical_temp_limit", "0x155"}, {"pcie_solt_num", "3"}},
         {0x55, 0, 0, 3},
         {255, 0, 0, 255}},
        {"AST2500_TACH", {{"fan_sensor_cnt", "6"}}, {6}, {}},
        {"PSU", {{"psu_slot_index", "2"}}, {2}, {}},
        {"TPS53641", {{"cpu_index", "1"}}, {1}, {255}},
        {"INA3221",
         {{"configuration", "0x7127"},
          {"ch1_critical_limit", "1"},
          {"ch1_warning_limit", "2"},
          {"ch2_critical_limit", "3"},
          {"ch2_warning_limit", "4"},
          {"ch3_critical_limit", "5"},
          {"ch3_warning_limit", "0x706"}},
         {0x27, 0x71, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 7},
         Bytes(14, 0xFF)},
        {"NVME_SSD", {{"nvme_present_slave", "0x40"}}, {0x40}, {255}},
        {"DEV_HAZEL_RISER", {{"riser_slot_index", "2"}}, {0, 2}, {0, 255}},
    };
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.type);
        Board board({with(device(c.type), c.elements), device(c.type)});
        expectArea(board.deviceRecord(0).aucPriCfg, c.filled);
        expectArea(board.deviceRecord(1).aucPriCfg, c.defaults);
    }
}

// 0x10000 does not fit in 16 bits and becomes 0, while limits that were not given show as 0XFFFF.
// The log prints the stored values, not the text from the description.
TEST(Parsers, LogTheLimitsTheyRead) {
    Board board({device("EMC1414").with("critical_temp_limit", 0x1FF),
                 device("INA3221")
                     .with("ch1_critical_limit", 1)
                     .with("ch2_warning_limit", 0x2A)
                     .with("ch3_warning_limit", 0x10000)});
    EXPECT_EQ(board.deviceRecord(0).aucPriCfg[0], 0xFF);
    EXPECT_TRUE(logged(DiagDebug, "pstEmcxxxxPriCfg 0XFF\n"));
    EXPECT_TRUE(logged(DiagDebug, "pstINA3221 0X1 0XFFFF 0XFFFF 0X2A 0XFFFF 0\n"));
}

TEST(Parsers, FillSensorAreas) {
    // Both rail types get the same elements but keep different ones: TPS53641 stores vr_index in
    // byte 6 and ignores re_value, whereas TPS53641_PXE stores re_value -2 as 0xFE in byte 5 and
    // ignores vr_index.
    const Elements rail = {{"page_number", "1"}, {"reg_number_offset", "2"}, {"vr_state", "3"},
                           {"m_value", "4"},     {"re_value", "-2"},         {"vr_index", "6"}};
    const Elements peci = {{"peci_clinet_address", "0x30"},
                           {"peci_Index", "14"},
                           {"peci_parameter", "2"},
                           {"peci_dts", "0"}};
    // PECI areas are filled completely or not at all. A DIMM with index -1 stays zero. A CPU needs
    // its index and parameter when peci_dts is 0, but with peci_dts 1 the address is enough;
    // otherwise the defaults remain, with 1 in byte 3. Byte 4 becomes 1 once the CPU settings are
    // accepted.
    const AreaCase cases[] = {
        {"AST2500_TACH", {{"fan_sensor_num", "4"}, {"fan_tach_num", "5"}}, {4, 5}, {}},
        {"PSU", {{"psu_dir_type", "psu_out"}}, {2}, {}},
        {"HSC", {{"hsc_dir_type", "PSU_IN"}}, {1}, {}},
        {"TPS53641", rail, {1, 2, 3, 0, 4, 0, 6}, {0, 0, 0, 0, 1}},
        {"TPS53641_PXE", rail, {1, 2, 3, 0, 4, 0xFE}, {0, 0, 0, 0, 1, 1}},
        {"AST2500_AVIN", {{"channel_number", "15"}}, {15}, {}},
        {"INA3221",
         {{"m_value", "2"}, {"resistor_mo", "3"}, {"re_value_converted", "0x504"}},
         {2, 3, 4, 5},
         {1, 1, 1}},
        {"PMC_RAID", {{"hdd_max_num", "8"}, {"NODE_INDEX", "2"}}, {8, 0, 2}, {0, 0, 255}},
        {"NVME_SSD", {{"pcie_slot_index", "3"}}, {255, 0, 3}, {255, 0, 15}},
        {"PECI_DIMM_TEMP", peci, {0x30, 14, 2, 1}, {}},
        {"PECI_DIMM_TEMP",
         {{"peci_clinet_address", "0x30"}, {"peci_Index", "-1"}, {"peci_parameter", "2"}},
         {},
         {}},
        {"PECI_CPU_TEMP", peci, {0x30, 14, 2, 0, 1}, {0, 0, 0, 1}},
        {"PECI_CPU_TEMP",
         {{"peci_clinet_address", "0x31"}, {"peci_dts", "1"}},
         {0x31, 0, 0, 1, 1},
         {0, 0, 0, 1}},
        {"PECI_CPU_TEMP",
         {{"peci_clinet_address", "0x31"}, {"peci_dts", "0"}},
         {0, 0, 0, 1},
         {0, 0, 0, 1}},
        {"PECI_CPU_MSR", peci, {0x30}, {15}},
        {"PCIE_TEMP", {{"pcie_slot_index", "3"}}, {255, 3}, {255, 15}},
        {"EXPANDER_TEMP", {{"BP_INDEX", "1"}}, {255, 1}, {255, 15}},
        {"NVME_GALEN", {{"location", "1"}}, {1}, {255}},
        {"ADS7828", {{"m_value", "2"}, {"re_value_converted", "0x504"}}, {2, 0, 4, 5}, {1, 0, 1}},
        {"SWITCH_BIRCH", {{"switch_index", "2"}}, {2}, {15}},
        {"WRENNA", {{"wrenna_sensor_slot_num", "7"}}, {7}, {}},
        {"NVIDIA_GPU_TEMP",
         {{"delta_index", "3"}, {"delta_type", "DELTA_NVLINK"}},
         {3, 0x23},
         {15}},
        {"MAX6696", {{"channel_num", "2"}}, {2}, {}},
        {"MP2949", {{"page_number", "1"}}, {1}, {}},
    };
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.type);
        // Elements belong to the sensor added last, so the first sensor gets them and the second,
        // added afterwards, shows the defaults.
        Board board(with(device(c.type).sensor(), c.elements).sensor());
        expectArea(board.sensor(0).aucPriCfg, c.filled);
        expectArea(board.sensor(1).aucPriCfg, c.defaults);
    }
}

TEST(Parsers, FillTheNodeManagerBlock) {
    Board board(
        with(device("NODE_MANAGER").sensor(), {{"nm_sensor_id", "0x201"},
                                               {"nm_sensor_type", "3"},
                                               {"nm_netfn_lun", "0xB8"},
                                               {"nm_cmd", "0x4B"},
                                               {"nm_res_par", "9"},
                                               {"nm_sensor_fillhndlrname", std::string(70, 'f')},
                                               {"nm_sensor_parsehndlrname", "p"},
                                               {"peci_clinet_address", "0x30"},
                                               {"peci_Index", "16"}})
            .sensor());
    // Five numbers of two bytes each, low byte first, fill bytes 0 to 9; the id 0x201 becomes 1,
    // 2.
    Bytes filled = {1, 2, 3, 0, 0xB8, 0, 0x4B, 0, 9, 0};
    // Each name has 64 bytes. The 70 letters are cut to 63, at 10 to 72, with a zero at 73, and
    // the second name starts at 74.
    filled.resize(73, 'f');
    filled.insert(filled.end(), {0, 'p'});
    filled.resize(138);
    // The PECI bytes start at 138, after the second name. The parameter was not given and stays
    // 0xFF, and the last byte is 1 because an address was present.
    filled.insert(filled.end(), {0x30, 16, 0xFF, 1});
    expectArea(board.sensor(0).aucPriCfg, filled);

    Bytes defaults(138);
    defaults.resize(141, 0xFF);
    expectArea(board.sensor(1).aucPriCfg, defaults);
}

TEST(Parsers, SayWhatIsWrong) {
    // Loading alone produces the first three complaints in the list below, in the order of the
    // devices; the direct calls with null pointers add the other three.
    Board board({device("PECI_DIMM_TEMP").sensor(), device("PECI_CPU_TEMP").sensor(),
                 device("NVIDIA_GPU_TEMP").sensor().with("delta_type", "GPU")});
    EXPECT_EQ(SIVO_SenDeltaPriCfg(&board.sensor(), nullptr), -1);
    EXPECT_EQ(SIVO_SenNVMEYarraPriCfg(nullptr, nullptr), -1);
    EXPECT_EQ(SIVO_Mp2949SenPageNumPriCfg(nullptr, nullptr), -1);
    // "(nil)" is how glibc prints a null pointer, so this text depends on the C library.
    const std::string noArguments =
        "SIVO_Mp2949SenPageNumPriCfg: Inpara err pstSensorCfg = (nil), pstNodeSensor = (nil).";
    EXPECT_EQ(loggedAt(DiagCritical),
              (Texts{"PECI DIMM Config Error !!!!!!!!!\n", "PECI CPU Config Error !!!!!!!!!\n",
                     "SIVO_SenDeltaPriCfg NULL Name:GPU", "SIVO_SenDeltaPriCfg NULL Pointer",
                     "pstSensorProperty or pstHal is NULL\n", noArguments}));
}

TEST(Parsers, ASupplyOnThePlainPowerBoardLosesItsMultiplexer) {
    // The switch is dropped when board, bus 13, port 2 and power board type 1 come together;
    // changing one of them keeps level 1. If the power board type cannot be read, the route also
    // stays as described and the failure is logged.
    const struct {
        BoardId board;
        int bus, port;
        std::optional<uint8_t> powerBoard;
        int level;
    } cases[] = {
        {boards::k82050409, 13, 2, 1, 0}, {boards::k82050409, 13, 2, 0, 1},
        {boards::k82050409, 13, 1, 1, 1}, {boards::k82050409, 12, 2, 1, 1},
        {boards::kAlder, 13, 2, 1, 1},    {boards::k82050507, 13, 2, std::nullopt, 1},
    };
    for (const auto& c : cases) {
        // The supply's parser asks for this type while the Board is being built, so setting it
        // afterwards would come too late.
        standin::identity.powerBoardType = c.powerBoard;
        Board board(c.board, device("PSU").bus(c.bus).via(0xE0, c.port));
        EXPECT_EQ(board.route().ucSwitchLevel, c.level);
        EXPECT_EQ(bool(logged(DiagCritical, "Get PowerBoard Version Failed!")), !c.powerBoard);
    }
}

}  // namespace
