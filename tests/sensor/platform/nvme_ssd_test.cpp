#include "sensor/platform/nvme_ssd.h"

#include "standin/sensor_services.hpp"
#include "tests/sensor/platform/nvme_support.hpp"

namespace {

using namespace testing_support;
using NvmeSsd = NvmeTest;

DeviceXml drives(const std::string& name = "NVMe", int slotIndex = 0) {
    return device("NVME_SSD")
        .bus(4)
        .via(0xE0, 1)
        .via(0xE2, 2)
        .via(0xE4, 3)
        .slave(0x38)
        .with("nvme_present_slave", 0xA6)
        .sensor()
        .name(name)
        .reg(0x07)
        .with("pcie_slot_index", slotIndex);
}

Path port(uint8_t number) { return {{0xE0, 1}, {0xE2, 2}, {0xE4, number}}; }
Paths ports(int first, int count) { return portsOf({{0xE0, 1}, {0xE2, 2}}, 0xE4, count, first); }

// The card type and the presence that the checks have recorded.
Bytes findings(Board& board, int sensor = 0) {
    return {board.sensor(sensor).aucPriCfg[0], board.sensor(sensor).aucPriCfg[1]};
}

TEST_F(NvmeSsd, PrefersTheDiskServiceByNameOrByInstance) {
    Board board(
        drives("Boot").sensor("NVME_TEMP_DESIGNATE").name("Boot").with("sensor_instance", 300));
    standin::sensorServices.nvmeTemperatures["Boot"] = 44;
    standin::nvmeServices.temperatures[300] = 51;
    EXPECT_EQ(board.read(0, HalStatusReadFail), valid(44));
    EXPECT_EQ(board.read(1), valid(51));
    EXPECT_TRUE(bus().transfers().empty());
}

TEST_F(NvmeSsd, WalksAsManyPortsAsTheBoardHas) {
    const std::pair<BoardId, int> cases[] = {
        {0x80010101, 2}, {0x80011010, 2}, {0x80010102, 9}, {0x80011008, 1}, {0x03033505, 8}};
    for (const auto& [id, count] : cases) {
        Board board(id, drives());
        EXPECT_EQ(board.read(0), (Reading{0, HalStatusNotAvail, 0}));
        EXPECT_EQ(takePaths(), ports(3, count));
    }
}

TEST_F(NvmeSsd, ReportsTheHottestDriveUncorrectedAndNeverBelowZero) {
    const struct {
        int managed, fromSensor;
        uint16_t reading;
    } cases[] = {{35, -5, 35}, {35, 52, 52}, {-3, -5, 0}};
    for (const auto& c : cases) {
        Board board(boards::kMarlow, drives());
        bus().add({4, 0xA6, port(3)});
        bus()
            .add({4, 0x38, port(3)})
            .set(0x07, {uint8_t(c.fromSensor >> 4 & 0x1F), uint8_t(c.fromSensor << 4)});
        fitManagedDrive(4, port(4), c.managed);
        EXPECT_EQ(board.read(0), valid(c.reading));
        // The register of one drive is not what the next one is probed with.
        for (const auto& transfer : bus().transfers()) {
            EXPECT_EQ(transfer.written, Bytes{uint8_t(transfer.address.slave == 0x38 ? 0x07 : 0)});
        }
    }
}

TEST_F(NvmeSsd, DrivesThatGiveNoReadingAreNotAvailable) {
    Board board(boards::kMarlow, drives());
    fitManagedDrive(4, port(3), 0x81);
    bus().add({4, 0xA6, port(4)});
    EXPECT_EQ(board.read(0), failed(HalStatusNotAvail, 0));
    EXPECT_EQ(loggedAt(DiagCritical),
              (Texts{"Temperature is invalid(error:0x81)",
                     "Failed to read Temperature: bus[4], SlaveAddr[0xd4], -1!\n"}));
}

TEST_F(NvmeSsd, ARouteWithoutMultiplexerIsOneStepAndOneWithFourIsRefused) {
    Board board(boards::kNairn, {drives().level(0), drives().level(4)});
    fitManagedDrive(4, {}, 40);
    EXPECT_EQ(board.read(0), valid(40));
    EXPECT_EQ(bus().transfers().size(), 3U);

    EXPECT_EQ(board.read(1), rejected(HalStatusReadFail));
    EXPECT_EQ(SIVO_SenNVMERead(nullptr), -1);
    EXPECT_EQ(loggedAt(DiagCritical),
              (Texts{"ucSwitchLevel:4 is error\n",
                     "SIVO_SenNVMERead pstSensorProperty or pstHal is NULL\n"}));
}

TEST_F(NvmeSsd, VoskAsksForTheSensorsBackplaneAtEveryRead) {
    Board board(boards::kVosk4pSlot1, {drives("CM2 NVMe Left"), drives("Unknown")});
    fitManagedDrive(4, port(6), 37);
    standin::fitBackplanes({notFitted(), notFitted(), notFitted(), fitted(0x40)});
    EXPECT_EQ(board.read(0), valid(37));
    EXPECT_EQ(takePaths(), ports(3, 4));
    EXPECT_EQ(board.read(1), failed(HalStatusNotAvail));

    standin::fitBackplanes({fitted(0x40), fitted(0x40), fitted(0x40), fitted(0x41)});
    EXPECT_EQ(board.read(0), failed(HalStatusNotAvail));
    EXPECT_EQ(takePaths(), Paths{});
}

TEST_F(NvmeSsd, OtherBoardsGoByTheCardAndARetimersBackplane) {
    const struct {
        const char* name;
        uint8_t present, type;
        BoardCard backplane;
        Paths walked;
    } cases[] = {
        {"N2 NVMe Right", 1, 2, notFitted(), ports(3, 4)},
        {"N2 NVMe Right", 0, 2, fitted(0x40), {}},
        {"N2 NVMe Right", 1, 3, fitted(0x40), ports(1, 4)},
        {"N2 NVMe Right", 1, 3, notFitted(0x40), {}},
        {"N2 NVMe Right", 1, 1, fitted(0x41), {}},
        {"Unknown", 1, 1, notFitted(), ports(1, 4)},  // a failed lookup leaves the card present
    };
    for (const auto& c : cases) {
        Board board(boards::kAlder, drives(c.name, 1));
        fitCard(0x50);
        fitCard(c.type).bPresent = c.present;
        standin::fitBackplanes({notFitted(), notFitted(), c.backplane});
        EXPECT_EQ(board.read(0), failed(HalStatusNotAvail));
        EXPECT_EQ(takePaths(), c.walked);
    }
}

TEST_F(NvmeSsd, InitTakesNoCardBeyondTheListOrFromAMissingList) {
    Board board({drives("A", 0), drives("B", 1)});
    fitCard(2);
    g_astAllPcieCardInfo[1] = g_astAllPcieCardInfo[0];
    standin::pcieCardMapAvailable = false;
    EXPECT_EQ(board.initSensor(0).result, 0);
    EXPECT_EQ(findings(board, 0), (Bytes{0xFF, 0}));

    standin::pcieCardMapAvailable = true;
    board.initSensor(0);
    board.initSensor(1);
    EXPECT_EQ(findings(board, 0), (Bytes{2, 1}));
    EXPECT_EQ(findings(board, 1), (Bytes{0xFF, 0}));
}

TEST_F(NvmeSsd, WenloFindsTheCardByItsSlotNumber) {
    Board board(boards::kWenlo, {drives("A", 1), drives("B", 0), drives("C", 10), drives("D", 1)});
    for (uint8_t row = 0; row < 12; ++row) fitCard(0x50 + row);
    g_astAllPcieCardInfo[3].ucSlotNum = g_astAllPcieCardInfo[7].ucSlotNum = 0x79;
    for (int sensor : {0, 1, 2}) board.initSensor(sensor);
    EXPECT_EQ(findings(board, 0), (Bytes{0x57, 1}));
    EXPECT_EQ(findings(board, 1), (Bytes{0xFF, 0}));  // no card in that slot
    EXPECT_EQ(findings(board, 2), (Bytes{0xFF, 0}));  // no such slot

    g_iPcieCardSum = 3;  // the remembered row is gone
    board.initSensor(3);
    EXPECT_EQ(findings(board, 3), (Bytes{0xFF, 0}));
}

}  // namespace
