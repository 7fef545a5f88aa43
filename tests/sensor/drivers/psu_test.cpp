#include "standin/pmbus_device.hpp"
#include "standin/supplies.hpp"
#include "tests/support/board.hpp"

namespace {

using namespace testing_support;
using standin::addPmbusDevice;
using standin::supplies;

constexpr BoardId kOrdinary = boards::kUley1304;
constexpr BoardId kDirect = boards::k82050409;
constexpr uint16_t kUntouched = 0xA5A5;

DeviceXml supply(const char* type, const char* direction = "") {
    return device("PSU").via(0xE4, 7).slave(0xB0).sensor(type).with("psu_dir_type", direction);
}

TEST(Psu, ConvertsEachQuantity) {
    const struct {
        BoardId id;
        const char *type, *direction;
        uint8_t command;
        uint16_t word;
        uint8_t m;
        uint16_t reading;
    } cases[] = {
        {kOrdinary, "TEMP", "", 0x8C, 0xF853, 0, 41},
        {kOrdinary, "TEMP", "", 0x8C, 0x07FB, 0, 0},          // -5
        {kOrdinary, "VOLT", "PSU_IN", 0x88, 0xEF30, 0, 191},  // 230 V, with bit 10 set
        {kOrdinary, "VOLT", "", 0x88, 0xEF30, 1, kUntouched},
        {kOrdinary, "CURRENT", "PSU_OUT", 0x8C, 0xDC10, 25, 130},  // 32.5 A
        {kOrdinary, "CURRENT", "PSU_IN", 0x8C, 700, 1, 4464},      // 70000, cut to 16 bits
        {kOrdinary, "CURRENT", "", 0x8C, 0xDC10, 0, kUntouched},
        {kOrdinary, "FAN", "", 0x90, 0x1DDC, 100, 120},  // 1500 * 2^3
        {kOrdinary, "FAN", "", 0x90, 0xFA00, 1, 256},
        {kDirect, "CURRENT", "PSU_IN", 0x8C, 2548, 10, 150},
        {kDirect, "CURRENT", "PSU_IN", 0x8C, 2000, 10, 0},
        {kDirect, "CURRENT", "PSU_OUT", 0x8C, 300, 0, 250},
        {kDirect, "CURRENT", "", 0x8C, 300, 1, kUntouched},
    };
    for (const auto& c : cases) {
        Board board(c.id, supply(c.type, c.direction).reg(0x8C));
        supplies.oemIds[0] = 1;
        addPmbusDevice(board.address()).setWord(c.command, c.word);
        board.info().M_LSB = c.m;
        EXPECT_EQ(board.read(), valid(c.reading)) << c.type << " " << c.word;
    }
}

TEST(Psu, ReadsDirectBoardsWithoutPecThroughFixedPorts) {
    const struct {
        const char *type, *direction;
        uint8_t port, command;
        uint16_t reading;
    } cases[] = {
        {"VOLT", "PSU_IN", 1, 0x88, 128},  // 2090 * 2.462 / 40
        {"VOLT", "PSU_OUT", 2, 0x8B, 26},  // 2090 * 0.502 / 40
        {"TEMP", "", 3, 0x8E, 42},
    };
    for (const auto& c : cases) {
        Board board(kDirect, supply(c.type, c.direction).reg(0x8E));
        supplies.oemIds[0] = 9;
        board.info().M_LSB = 40;
        const standin::Address address{0, 0xB0, {{0xE0, c.port}}};
        EXPECT_EQ(board.read(), failed(HalStatusWriteFail));
        bus().add(address).set(c.command, {0x2A, 0x08});
        EXPECT_EQ(board.read(), valid(c.reading));
        EXPECT_EQ(board.address(), address);
        board.route().ucSwitchLevel = 4;
        EXPECT_EQ(board.read(), rejected());
    }
}

TEST(Psu, StoresNothingWhereItWouldDivideByZero) {
    const char* const kNoM = "SIVO_SenPSURead: ucMval == 0!\n";
    const struct {
        BoardId id;
        const char *type, *direction;
        int level;
        const char* message;
    } cases[] = {
        {kOrdinary, "CURRENT", "PSU_OUT", DiagCritical, kNoM},
        {kOrdinary, "FAN", "", DiagCritical, kNoM},
        {kOrdinary, "VOLT", "PSU_OUT", DiagWarning, "M valve in xml is equal to zero!"},
        {kOrdinary, "POWER", "", DiagWarning, "M value in xml is equal to zero!"},
        {kDirect, "CURRENT", "PSU_IN", DiagCritical, kNoM},
        {kDirect, "VOLT", "PSU_IN", DiagCritical, kNoM},
        {kDirect, "VOLT", "PSU_OUT", DiagCritical, kNoM},
    };
    for (const auto& c : cases) {
        Board board(c.id, supply(c.type, c.direction).reg(0x20));
        bus().answerEverywhere(std::make_shared<standin::PmbusDevice>(0xB0));
        board.info().M_LSB = 0;
        EXPECT_EQ(board.read(), (Reading{-1, 0, kUntouched})) << c.type;
        EXPECT_EQ(loggedAt(c.level), Texts{c.message});
    }
}

TEST(Psu, TellsALostAnswerFromASpoiltOne) {
    const struct {
        const char *type, *direction;
        uint8_t command;
        int resultWhenSpoilt;
    } cases[] = {
        {"TEMP", "", 0x20, -1},          {"VOLT", "PSU_IN", 0x88, 0},
        {"VOLT", "PSU_OUT", 0x20, -1},   {"VOLT", "PSU_OUT", 0x8B, -1},
        {"CURRENT", "PSU_IN", 0x20, -1}, {"POWER", "", 0x20, -1},
    };
    for (const auto& c : cases) {
        Board board(supply(c.type, c.direction).reg(0x20));
        supplies.oemIds[0] = 1;
        auto& chip = addPmbusDevice(board.address()).spoilPec(c.command);
        EXPECT_EQ(board.read(), (Reading{c.resultWhenSpoilt, HalStatusPecError, kUntouched}));
        chip.refuse(c.command);
        EXPECT_EQ(board.read(), (Reading{-1, HalStatusValid, kUntouched}));
        EXPECT_EQ(board.read(0, HalStatusPecError).result, -1);
    }
}

TEST(Psu, RefusesOtherDataTypes) {
    Board board(supply("RAID_TEMP"));
    EXPECT_EQ(board.read(), rejected());
    EXPECT_EQ(loggedAt(DiagCritical), Texts{"unsupport ucPSUDataType:6\n"});
}

TEST(Psu, TakesASmallOutputVoltageWithoutInputForZero) {
    Board board(supply("VOLT", "PSU_OUT").reg(0x20));
    board.info().M_LSB = 2;
    auto& chip = addPmbusDevice(board.address()).set(0x20, {0x17}).setWord(0x88, 1);
    chip.setWord(0x8B, 768);  // 1.50 V
    EXPECT_EQ(board.read(0, HalStatusReadFail), valid(75));
    chip.setWord(0x8B, 767);
    EXPECT_EQ(board.read(), valid(0));
    chip.setWord(0x88, 2);
    EXPECT_EQ(board.read(), valid(74));
    chip.spoilPec(0x88);
    EXPECT_EQ(board.read(), valid(0));
}

TEST(PsuTemperature, AsksForTheMakerUnderTheBoardsIndex) {
    const struct {
        BoardId id;
        uint8_t slave, port, instance, index;
    } cases[] = {
        {kOrdinary, 0xB4, 1, 0, 2},       {kOrdinary, 0xB2, 2, 0, 5},
        {kOrdinary, 0xA0, 1, 0, 248},     {boards::kFennel, 0xB0, 1, 0, 1},
        {boards::kFennel, 0xB2, 2, 0, 4}, {boards::kCedarAmd, 0xB0, 2, 0x63, 2},
    };
    for (const auto& c : cases) {
        Board board(c.id, device("PSU").via(0xE0, c.port).slave(c.slave).sensor("TEMP").reg(0x8E));
        addPmbusDevice(board.address()).setWord(0x8D, 30).setWord(0x8E, 50);
        board.info().EntityInstance = c.instance;
        EXPECT_EQ(board.read(0, HalStatusReadFail), rejected(HalStatusReadFail));
        supplies.oemIds[c.index] = 0;
        EXPECT_EQ(board.read(), rejected());
        supplies.oemIds[c.index] = 1;
        EXPECT_EQ(board.read(0, HalStatusReadFail), valid(50));
        supplies.oemIds[c.index] = 4;
        EXPECT_EQ(board.read(), valid(30));
        supplies.oemIds[c.index] = 9;
        EXPECT_EQ(board.read(), valid(40));
    }
}

TEST(PsuTemperature, FoldsThreeSensorsIntoTheirSmallestMargin) {
    const struct {
        uint8_t model;
        uint16_t first, second, third, reading;
    } cases[] = {
        {0, 40, 35, 50, 35},   {0, 40, 75, 50, 65},  {0, 100, 35, 50, 49},    {0, 40, 35, 110, 50},
        {0x97, 100, 0, 0, 62}, {0x97, 0, 75, 0, 65}, {0x97, 40, 35, 110, 54},
    };
    Board board(supply("TEMP"));
    supplies.oemIds[0] = 9;
    auto& chip = addPmbusDevice(board.address());
    for (const auto& c : cases) {
        g_astPsuTypeInfo[0].ucModel = c.model;
        chip.setWord(0x8D, c.first).setWord(0x8E, c.second).setWord(0x8F, c.third);
        EXPECT_EQ(board.read(), valid(c.reading));
    }
    chip.refuse(0x8F);
    EXPECT_EQ(board.read(), rejected());
    EXPECT_EQ(loggedAt(DiagWarning), Texts{"Read i2c fail"});
}

TEST(PsuTemperature, ReportsTheHottestSupplyThatAnswers) {
    const struct {
        BoardId id;
        std::map<uint8_t, uint8_t> oemIds;
        Reading reading;
    } cases[] = {
        {kOrdinary, {{0, 1}, {1, 1}, {2, 1}, {3, 1}}, valid(45)},
        {kOrdinary, {{0, 4}, {1, 1}}, valid(45)},  // the first one's command is not the second's
        {boards::kBirchTovra, {{0, 1}, {1, 1}, {2, 1}, {3, 1}}, valid(60)},
        {boards::kBirchRibble, {{0, 1}, {2, 1}}, valid(40)},
        {boards::kCedarIntel1506, {{5, 1}}, valid(45)},
        {boards::kBirchTovra, {{2, 1}}, failed(HalStatusReadFail, 0)},
        {kDirect, {{0, 1}, {1, 1}}, failed(HalStatusReadFail, 0)},  // nothing on its fixed port
    };
    for (const auto& c : cases) {
        Board board(c.id, supply("PSU_MAX_TEMP").reg(0x8E));
        supplies.oemIds = c.oemIds;
        board.info().EntityInstance = 1;
        const standin::Path path{{0xE4, 7}};
        addPmbusDevice({0, 0xB0, path}).setWord(0x8E, 40);
        addPmbusDevice({0, 0xB2, path}).setWord(0x8E, 45);
        addPmbusDevice({0, 0xB4, path}).setWord(0x8E, 99).spoilPec(0x8E);
        addPmbusDevice({0, 0xB6, path}).setWord(0x8E, 60);
        EXPECT_EQ(board.read(), c.reading) << std::hex << c.id;
        EXPECT_EQ(board.info().EntityInstance, 1);
        EXPECT_EQ(board.request().hal.ucSlaveAddr, 0xB0);
    }
}

}  // namespace
