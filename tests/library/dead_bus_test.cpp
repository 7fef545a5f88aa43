// With every transfer failing, a read that tried one must not look like a fresh reading, nor keep a
// lock. Each group of the example boards is given a sensor of every data type, and read on every
// named board, with the bus dead from the start and with the bus dying after a good start.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/board_ids.hpp"
#include "sensor/drivers/pcie_redriver.h"
#include "standin/apml.hpp"
#include "standin/board.hpp"
#include "standin/fru.hpp"
#include "standin/gpu_cards.hpp"
#include "standin/ncsi.hpp"
#include "tests/library/host.hpp"

namespace testing_support {
namespace {

// The board description's texts for SensorDataType 0 to 37; any other text gives 38.
constexpr const char* kDataTypes[] = {
    "TEMP",
    "VOLT",
    "CURRENT",
    "POWER",
    "STATUS",
    "FAN",
    "RAID_TEMP",
    "HDD_FRONT_TEMP",
    "HDD_REAR_TEMP",
    "HDD_NVME_TEMP",
    "CPU_VR_TEMP",
    "KOVA_OUT_TEMP",
    "PSU_ZONE_MAX_Temp",
    "Riser_MAX_ZONE_Temp",
    "HDD_LEFT_TEMP",
    "HDD_MIDDLE_TEMP",
    "HDD_RIGHT_TEMP",
    "AMD_CPU_TEMP",
    "AMD_CPU_DTS_TEMP",
    "AMD_DIMM_TEMP",
    "AMD_ALL_DIMM_TEMP_OF_A_CPU",
    "CPU_VOLT_MERGE",
    "DIMM_VOLT_MERGE",
    "TEMP_MERGE",
    "VOUT_MODE_VOLT",
    "CPU_MSR_POWER",
    "LOMA_HDD_LEFT_TEMP",
    "LOMA_HDD_RIGHT_TEMP",
    "LOMA_HDD_FRONT_TEMP",
    "LOMA_SDD_TEMP",
    "AMD_SINGLE_DIMM_TEMP",
    "HDD_POWER",
    "GPU_POWER",
    "BAY_DISK",
    "WRENNA_AN",
    "NVME_TEMP_DESIGNATE",
    "HDD_FRONT_IN_TEMP",
    "PSU_MAX_TEMP",
    "NONE",
};

// Reads that try a transfer and still give a reading when every transfer fails, and why.
struct Meant {
    const char* deviceType;
    std::optional<uint32_t> dataType;  // any when empty
    sivo::BoardSet boards;             // any when empty
    const char* reason;
};

// Boards whose disk power sweeps the ports of a multiplexer.
constexpr BoardId kSweptDiskPowerBoards[] = {boards::kAlder, boards::kDunmoreTovra, boards::kAshby,
                                             boards::kActon, boards::k60051505};

const Meant kMeant[] = {
    {"INA3221", SensorDataTypeHddPower, kSweptDiskPowerBoards,
     "a port that does not answer has no monitor and adds 0 W, and the total has a floor of 1"},
    {"AMD_CPU_Power",
     std::nullopt,
     {},
     "a processor whose package power cannot be read counts 0 W, in its own reading and in the "
     "sum"},
};

bool meant(const char* deviceType, uint32_t dataType, BoardId id) {
    for (const Meant& row : kMeant) {
        if (std::string(row.deviceType) == deviceType &&
            row.dataType.value_or(dataType) == dataType &&
            (row.boards.empty() || boards::isOneOf(id, row.boards))) {
            return true;
        }
    }
    return false;
}

// The group, with each of its sensors once for every data type.
std::string withEveryDataType(const std::string& group) {
    static const std::string kOpen = "<sensor>", kClose = "</sensor>";
    static const std::string kTypeOpen = "<sensor_data_type>", kTypeClose = "</sensor_data_type>";
    const size_t first = group.find(kOpen);
    if (first == std::string::npos) return "<board>" + group + "</board>";

    std::string sensors;
    size_t end = first;
    for (size_t start = first; start != std::string::npos; start = group.find(kOpen, end)) {
        end = group.find(kClose, start) + kClose.size();
        const std::string sensor = group.substr(start, end - start);
        const size_t typeStart = sensor.find(kTypeOpen) + kTypeOpen.size();
        const size_t typeEnd = sensor.find(kTypeClose);
        for (const char* type : kDataTypes) {
            sensors += sensor.substr(0, typeStart) + type + sensor.substr(typeEnd);
        }
    }
    return "<board>" + group.substr(0, first) + sensors + group.substr(end) + "</board>";
}

// Every transfer fails, and so does every service that sits on a bus.
void killTheBus() {
    bus().failAll();
    standin::gpuCards.answers = {std::nullopt};
    standin::ncsi.adapters.clear();
    standin::fru.partCodes.clear();
    for (auto& [index, processor] : standin::apml.processors) processor = {};
}

void forgetTransfers() {
    bus().clearTransfers();
    standin::gpuCards.queries.clear();
    standin::ncsi.packets.clear();
    standin::fru.requests.clear();
    standin::apml.powerReads = 0;
}

bool looksFresh(const Reading& reading) {
    return reading.result == 0 && reading.status == HalStatusValid;
}

bool triedATransfer() {
    return !bus().transfers().empty() || !standin::gpuCards.queries.empty() ||
           !standin::ncsi.packets.empty() || !standin::fru.requests.empty() ||
           standin::apml.powerReads != 0;
}

std::string boardName(BoardId id) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", id);
    return text;
}

void initialise(Host& host, BoardId id) {
    for (int j = 0; j < host.devices(); ++j) {
        // On these boards it starts a thread that polls for the life of the process.
        const bool startsAThread = SIVO_GetDevicesTblEntry(j)->pfInit == SIVO_DevRedrvInit &&
                                   boards::isOneOf(id, boards::kCedarFamily);
        if (!startsAThread) host.initDevice(j);
    }
    for (int i = 0; i < host.sensors(); ++i) host.initSensor(i);
}

enum class Death { kBeforeStart, kAfterStart };

// A group of an example board, and what the host knows of its sensors.
struct ExampleGroup {
    std::string xml;
    example::DataRecords records;
};

std::vector<ExampleGroup> everyExampleGroup() {
    std::vector<ExampleGroup> groups;
    const TempFolder unused;
    for (const example::ExampleBoard& board : example::exampleBoards()) {
        const example::DataRecords records = simulate(board, unused);
        for (std::string& xml : groupsOf(exampleDescription(board))) {
            groups.push_back({withEveryDataType(xml), records});
        }
    }
    return groups;
}

// Every group of every example board, among the services of one of them.
void readOnADeadBus(const example::ExampleBoard& services, Death death) {
    const TempFolder folder;
    for (const ExampleGroup& group : everyExampleGroup()) {
        folder.write("sensor_cfg.xml", group.xml);
        for (const BoardId id : boards::kNamedBoards) {
            simulate(services, folder);
            standin::identity.boardId = id;
            g_iAPMLMonitorFlag = 1;  // or the AMD boards' readers try nothing
            standin::keepLogUpTo(DiagEmergency);
            if (death == Death::kBeforeStart) killTheBus();
            Host host(group.records);
            ASSERT_TRUE(host.started());
            initialise(host, id);
            if (death == Death::kAfterStart) killTheBus();

            for (int i = 0; i < host.sensors(); ++i) {
                forgetTransfers();
                const Reading reading = host.read(i);
                EXPECT_TRUE(locksAreFree()) << "sensor " << i << " on board " << boardName(id);
                const SensorCfg& sensor = host.sensor(i);
                const char* type = host.deviceType(*sensor.pstDevCfg);
                const uint32_t dataType = sensor.stCommonCfg.uiSensorDataType;
                if (!triedATransfer() || !looksFresh(reading) || meant(type, dataType, id))
                    continue;
                ADD_FAILURE() << type << " " << sensor.stCommonCfg.szSensorInternalName << " as "
                              << dataType << " on board " << boardName(id) << ": a dead bus gave "
                              << reading;
            }
            for (int j = 0; j < host.devices(); ++j) {
                forgetTransfers();
                const Reading reading = host.readDevice(j);
                if (!triedATransfer() || !looksFresh(reading)) continue;
                ADD_FAILURE() << host.deviceType(host.device(j)) << " device " << j << " on board "
                              << boardName(id) << ": a dead bus gave " << reading;
            }
            takePauses();
        }
    }
}

// The dead bus reaches a driver only through the example boards.
TEST(DeadBusExamples, HaveADeviceOfEveryTypeThatReads) {
    std::string all;
    for (const example::ExampleBoard& board : example::exampleBoards()) {
        all += exampleDescription(board);
    }
    for (const DevInfo& row : g_astDevInfoTbl) {
        if (row.pfSenRead == SIVO_ApiDoNothing && row.pfDevRead == SIVO_ApiDoNothing) continue;
        EXPECT_NE(all.find(std::string("<device_type>") + row.szDeviceName + "</device_type>"),
                  std::string::npos)
            << row.szDeviceName;
    }
}

class DeadBus : public testing::TestWithParam<std::tuple<int, Death>> {};

TEST_P(DeadBus, NoReadThatTriedATransferLooksFresh) {
    const auto [services, death] = GetParam();
    readOnADeadBus(example::exampleBoards()[services], death);
}

std::string nameOf(const testing::TestParamInfo<DeadBus::ParamType>& test) {
    const auto [services, death] = test.param;
    return testName(example::exampleBoards()[services]) +
           (death == Death::kBeforeStart ? "_DeadFromTheStart" : "_DyingAfterTheStart");
}

INSTANTIATE_TEST_SUITE_P(
    ExampleServices, DeadBus,
    testing::Combine(testing::Range(0, static_cast<int>(example::exampleBoards().size())),
                     testing::Values(Death::kBeforeStart, Death::kAfterStart)),
    nameOf);

}  // namespace
}  // namespace testing_support
