#include "sensor/platform/disk_temperature.h"

#include "standin/storage.hpp"
#include "tests/support/board.hpp"

namespace {

using namespace testing_support;
using standin::storage;

DeviceXml disks(const std::string& dataType, const std::string& name = "Disks") {
    return device("PMC_RAID").bus(3).slave(0xDE).sensor(dataType).name(name).number(7);
}

TEST(DiskTemperature, EveryGroupButNvmeReadsAtLeast35) {
    for (const char* type :
         {"HDD_FRONT_TEMP", "HDD_REAR_TEMP", "HDD_NVME_TEMP", "HDD_LEFT_TEMP", "HDD_MIDDLE_TEMP",
          "HDD_RIGHT_TEMP", "LOMA_HDD_LEFT_TEMP", "LOMA_HDD_RIGHT_TEMP", "LOMA_HDD_FRONT_TEMP",
          "LOMA_SDD_TEMP", "HDD_FRONT_IN_TEMP"}) {
        Board board(disks(type));
        storage.diskSensors["Disks"] = 34;
        EXPECT_EQ(board.read(0, HalStatusReadFail),
                  valid(type == std::string("HDD_NVME_TEMP") ? 34 : 35))
            << type;
    }
}

TEST(DiskTemperature, NoValueOrOneAbove126IsAFailure) {
    Board board(disks("HDD_FRONT_TEMP"));
    EXPECT_EQ(board.read(), failed(HalStatusReadFail, kStale));
    storage.diskSensors["Disks"] = 127;
    EXPECT_EQ(board.read(), failed(HalStatusReadFail, kStale));
    storage.diskSensors["Disks"] = 126;
    EXPECT_EQ(board.read(), valid(126));

    EXPECT_TRUE(logged(DiagDebug, "usSensorNum:7, bus:3, slave_addr:de\n"));
    EXPECT_TRUE(bus().transfers().empty());
}

TEST(DiskTemperature, OneCustomersBoardFallsBackOnSingleDrives) {
    const struct {
        const char* name;
        Reading reading;
        const char* type = "HDD_NVME_TEMP";
        uint32_t customer = 15;
        BoardId board = boards::kAlder;
    } cases[] = {
        {"U.2_F16_Temp", valid(46)},
        {"U.2_F23_Temp", valid(53)},
        {"U.2_F17_Temp", valid(70)},  // the service knows this one by name
        {"U.2_R5_Temp", valid(20)},
        {"U.2_R5_Temp", valid(35), "HDD_FRONT_TEMP"},
        {"U.2_R6_Temp", valid(50)},                    // by name it has 200
        {"U.2_R7_Temp", valid(35), "HDD_FRONT_TEMP"},  // neither query writes
        {"U.2_R8_Temp", failed(HalStatusReadFail, kStale)},
        {"U.2_F15_Temp", failed(HalStatusReadFail, kStale)},
        {"U.2_F16_Temp", failed(HalStatusReadFail), "HDD_NVME_TEMP", 14},
        {"U.2_F16_Temp", failed(HalStatusReadFail), "HDD_NVME_TEMP", 15, boards::kAlder1104},
    };
    for (const auto& c : cases) {
        Board board(c.board, disks(c.type, c.name));
        standin::identity.customerId = c.customer;
        storage.diskSensors = {{"U.2_F17_Temp", 70}, {"U.2_R6_Temp", 200}};
        storage.drives = {{{"Rear NVMe", 0}, 20}, {{"Rear NVMe", 1}, 50}, {{"Rear NVMe", 3}, 127}};
        for (int index = 15; index <= 23; ++index)
            storage.drives[{"Front NVMe", index}] = 30 + index;
        EXPECT_EQ(board.read(), c.reading) << c.name;
    }
}

TEST(DiskTemperature, ABayIsChosenByName) {
    const std::pair<const char*, Reading> cases[] = {
        {"BAY 1 MAX", validByte(21)},
        {"BAY 2 MAX", failed(HalStatusReadFail, kStale)},
        {"BAY 3 MAX", failed(HalStatusReadFail, kStale)},
        {"BAY 8 MAX", validByte(254)},
        {"BAY 9 MAX", validByte(21)},
    };
    for (const auto& [name, reading] : cases) {
        Board board(disks("BAY_DISK", name));
        storage.bays = {21, 0, 255, 24, 25, 26, 27, 254};
        EXPECT_EQ(board.read(0, HalStatusNotAvail), reading) << name;
    }
}

TEST(DiskTemperature, BadRequestsAndOtherDataTypesAreOnlyLogged) {
    Board board(disks("RAID_TEMP"));
    EXPECT_EQ(board.read(0, HalStatusBpAbsent), failed(HalStatusBpAbsent, kStale));
    EXPECT_EQ(Request(1).run(SIVO_SenPmcRaidTempRead), rejected());
    EXPECT_EQ(SIVO_SenPmcRaidTempRead(nullptr), -1);
    EXPECT_EQ(SIVO_HDDBAY_DISKTemp_Read(nullptr), -1);
    EXPECT_EQ(
        loggedAt(DiagCritical),
        (Texts{"unsupport ucSensorType:6\n", "SIVO_SenPmcRaidTempRead uiTblIndex is error :1\n",
               "SIVO_SenPmcRaidTempRead pstSensorProperty or pstHal is NULL\n"}));
}

}  // namespace
