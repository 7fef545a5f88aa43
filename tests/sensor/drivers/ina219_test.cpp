#include "sensor/drivers/ina219.h"

#include "platform/backplanes.h"
#include "standin/inventory.hpp"
#include "tests/support/board.hpp"

namespace {

using namespace testing_support;
using standin::Address;
using standin::inventory;

constexpr uint8_t kShunt = 0x01, kBusVoltage = 0x02, kPower = 0x03;
const Bytes kTwelveVolts{0x5D, 0xC0};         // 187 steps of 64 mV
const Bytes kIna3221TwelveVolts{0x2E, 0xE0};  // the same

DeviceXml monitor(const std::string& type, int reg, int port = 2) {
    return device("INA219").bus(7).via(0xE0, port).slave(0x88).sensor(type).reg(reg);
}

standin::RegisterMap& chipAt(uint8_t slave, uint8_t port = 2) {
    return bus().add({7, slave, {{0xE0, port}}});
}

TEST(Ina219, InitialisationWritesEveryChipOfTheBoard) {
    const struct {
        BoardId id;
        size_t chips;
        Address last;
        Bytes configuration, calibration;
    } cases[] = {
        {boards::kWenlo, 10, {8, 0x8A, {{0xE2, 2}, {0xE0, 2}}}, {0x21, 0x9F}, {0x83, 0x10}},
        {boards::kUley1304, 3, {7, 0x8A, {{0xE0, 2}}}, {0x21, 0x9F}, {0x83, 0x10}},
        {boards::kUley1104, 3, {7, 0x88, {{0xE0, 2}}}, {0x21, 0x9F}, {0x83, 0x10}},
        {boards::kUley0103, 3, {7, 0x82, {{0xE0, 2}}}, {0x21, 0x9F}, {0x83, 0x10}},
        {boards::kLarne, 1, {8, 0x80}, {0x01, 0x9F}, {0xD5, 0x55}},
        {boards::kCedarIntel1507, 1, {4, 0x88, {{0xE0, 1}}}, {0x06, 0x67}, {0x39, 0x6C}},
    };
    for (const auto& c : cases) {
        Board board(c.id, device("INA219"));
        auto& chip = bus().add(c.last);  // the others are absent
        EXPECT_EQ(board.initDevice().result, 0);
        EXPECT_EQ(bus().transfers().size(), 3 * c.chips);
        EXPECT_EQ(bus().transfers().back().address, c.last);
        EXPECT_EQ(chip.get(0x00), c.configuration);
        EXPECT_EQ(chip.get(0x05), c.calibration);
    }
}

TEST(Ina219, InitialisationOnlyLogsItsFailures) {
    Board board(boards::kUley1304, device("INA219"));
    bus().answerEverywhere(std::make_shared<standin::RegisterMap>());
    bus().failTransfer(0);
    bus().failTransfer(2, 1);
    EXPECT_EQ(board.initDevice().result, 0);
    EXPECT_EQ(bus().writes().size(), 4U);

    standin::identity.boardId = boards::kJura;
    EXPECT_EQ(board.initDevice().result, 0);
    EXPECT_EQ(loggedAt(DiagCritical),
              (Texts{"SIVO_DevINA219InitCfg Select route failed!",
                     "SIVO_DevINA219InitCfg write i2c failed!bus: 7, slave 0x88",
                     "uiProductBoardID NOT FIND !!!\n"}));
}

TEST(Ina219, AVoltageOfZeroStartsASearchOnUleyBoards) {
    Board board(boards::kUley1104, monitor("VOLT", kBusVoltage));
    board.chip().setSeries(kBusVoltage, {{0x27, 0x10}, {0, 0}});
    EXPECT_EQ(board.read(), valid(78));
    EXPECT_EQ(bus().transfers().size(), 1U);
    EXPECT_EQ(board.read(), failed(HalStatusWriteFail));

    chipAt(0x86).set(kBusVoltage, kIna3221TwelveVolts);
    EXPECT_EQ(board.read(), valid(187));
    chipAt(0x82).set(kBusVoltage, {0x19, 0xC8});
    EXPECT_EQ(board.read(), valid(51));

    standin::identity.boardId = boards::kWenlo;
    EXPECT_EQ(board.read(), valid(0));
}

TEST(Ina219, SomeBackplanesHaveAnIna3221Instead) {
    const struct {
        BoardId id;
        uint8_t port;
        int flagged;
        const char* name;
        uint16_t reading;  // 78 is the INA219's
    } cases[] = {
        {boards::kWenlo, 3, 1, "", 187},
        {boards::kWenlo, 4, 1, "", 78},
        {boards::kWenlo, 5, 0, "", 78},
        {boards::kBirch, 5, 0, "HDD_BP2_12V", 187},
        {boards::kBirchRibble, 3, 1, "", 78},
        {boards::kElgin, 5, 0, "hdd_bp2_12v", 187},
        {boards::kElgin, 5, 0, "HDD_BP2_12V", 40},  // 187 + 109, cut to a byte
    };
    for (const auto& c : cases) {
        Board board(c.id, monitor("VOLT", kBusVoltage, c.port).name(c.name));
        board.chip().set(kBusVoltage, {0x27, 0x10});
        chipAt(0x86, c.port).set(kBusVoltage, kIna3221TwelveVolts);
        g_astBPPCBInfo[c.flagged].bHasIna3221 = 1;
        EXPECT_EQ(board.read(), valid(c.reading));
    }
}

TEST(Ina219, FollowsAMovedBackplaneForOneRead) {
    Board board(boards::kZavok0101, monitor("VOLT", kBusVoltage, 3));
    g_astBPI2cCfgInfo[1] = {'4', {}, 4};
    g_astBPPCBInfo[1].bHasIna3221 = 1;  // of the position that it has left
    chipAt(0x88, 4).set(kBusVoltage, kTwelveVolts);
    EXPECT_EQ(board.read(), valid(187));
    EXPECT_EQ(board.route().PortVal[0], 3);

    standin::identity.boardId = boards::kZavok0201;
    EXPECT_EQ(board.read(), failed(HalStatusWriteFail));
}

TEST(Ina219, NoReadingPassesForValid) {
    Board board(boards::kUley1304,
                {monitor("TEMP", 0), monitor("VOLT", kBusVoltage).level(4),
                 monitor("POWER", kPower).level(4), monitor("CURRENT", kShunt, 3).level(4)});
    EXPECT_EQ(board.read(0), failed(HalStatusNotAvail));
    EXPECT_TRUE(logged(DiagWarning, "SIVO_SenIna219Read Invalid SensorType 0 !!!\n"));
    for (int sensor : {1, 2, 3}) EXPECT_EQ(board.read(sensor), (Reading{-1, 0, 0xA5A5}));
    EXPECT_EQ(loggedAt(DiagCritical), Texts(3, "ucSwitchLevel:4 is error\n"));
    EXPECT_TRUE(bus().transfers().empty());
}

TEST(Ina219, PowerUsesTheBoardsCurrentStep) {
    Board board(boards::kWenlo, monitor("POWER", kPower));
    board.initDevice();
    board.chip().setSeries(kPower, {{0x00, 0x01}, {0x03, 0xE8}});
    EXPECT_EQ(board.read(), valid(236));  // 5100, cut to a byte

    standin::identity.boardId = boards::kLarne;
    board.initDevice();
    EXPECT_EQ(board.read(), valid(6));
    board.info().M_LSB = 4;
    board.info().ucRBExp = 0xE0;
    EXPECT_EQ(board.read(), valid(150));

    EXPECT_EQ(board.read(0, HalStatusReadFail), rejected(HalStatusReadFail));
    board.info().M_LSB = 0;
    EXPECT_EQ(board.read(), rejected());
    EXPECT_TRUE(logged(DiagCritical, "SIVO_DevIna219PowerRead: Using 0 as divisor! ucMval = 0."));
}

standin::InventoryPcieCard accelerator(uint32_t slot) { return {slot, 0x8086, 0x0D5C, 0x8086, 0}; }

TEST(Ina219, CurrentIsThatOfTheAcceleratorInThePortsSlot) {
    for (const auto& [port, slot] : {std::pair{3, 1}, {4, 2}, {6, 6}, {7, 7}}) {
        Board board(monitor("CURRENT", kShunt, port));
        inventory.pcieCards = {accelerator(5), accelerator(slot)};
        board.info().M_LSB = 2;
        board.info().ucRBExp = 0xE0;
        board.chip().setSeries(kShunt, {{0x11, 0x94}, {0xFF, 0x00}});  // 45 mV, then negative
        EXPECT_EQ(board.read(), valid(150));
        EXPECT_EQ(board.chip().get(0x00), (Bytes{0x37, 0xFF}));
        EXPECT_EQ(board.read(), valid(0));
    }
}

TEST(Ina219, CurrentGoesByTheRoutesOwnLevel) {
    Board board(monitor("CURRENT", kShunt, 3));
    inventory.pcieCards = {accelerator(1)};
    board.chip().setSeries(kShunt, {{0x00, 0x00}, {0x05, 0xDC}});  // then 15 mV
    board.read();
    EXPECT_EQ(SIVO_DevIna219CurrentRead(&board.request().hal, &board.route(), 0), 0);
    EXPECT_EQ(board.request().readBuffer[0], 100);
}

TEST(Ina219, CurrentLeavesOtherCardsAlone) {
    Board board({monitor("CURRENT", kShunt, 3), monitor("CURRENT", kShunt, 5)});
    inventory.pcieCards = {accelerator(2),
                           accelerator(5),
                           {1, 0x8087, 0x0D5C, 0x8086, 0},
                           {1, 0x8086, 0x0D5D, 0x8086, 0},
                           {1, 0x8086, 0x0D5C, 0x8087, 0},
                           {1, 0x8086, 0x0D5C, 0x8086, 1}};
    inventory.pcieCards->resize(255);  // more than the block holds
    EXPECT_EQ(board.read(0), rejected());
    EXPECT_TRUE(logged(DiagDebug, "Slot1 is not eAsic card."));
    EXPECT_EQ(board.read(1), rejected());

    inventory.pcieCards.reset();
    EXPECT_EQ(board.read(0), rejected());
    EXPECT_EQ(loggedAt(DiagWarning), Texts{"Failed to get the PCIe information."});
    EXPECT_TRUE(bus().transfers().empty());
}

TEST(Ina219, CurrentFailsWithoutTouchingTheReading) {
    Board board(monitor("CURRENT", kShunt, 4));
    inventory.pcieCards = {accelerator(2)};
    board.chip().set(kShunt, {0x11, 0x94});
    const Reading untouched{-1, 0, 0xA5A5};
    for (size_t failing : {0, 1}) {
        bus().failTransfer(failing, 1);
        EXPECT_EQ(board.read(), untouched);
    }
    board.info().M_LSB = 0;
    EXPECT_EQ(board.read(), untouched);
    EXPECT_EQ(bus().transfers().size(), 3U);
    EXPECT_EQ(loggedAt(DiagCritical), (Texts{"Failed to write slot2's configutation register.",
                                             "Failed to read slot2's shunt volt register.",
                                             "SIVO_DevIna219CurrentRead: Using 0 as divisor!"}));
}

}  // namespace
