#include "tests/support/ina3221.hpp"

#include "sensor/drivers/ina3221.h"
#include "standin/backplanes.hpp"
#include "standin/gpu.hpp"

namespace {

using namespace testing_support;

TEST(Ina3221, ConvertsVoltageAndCurrent) {
    const struct {
        const char* type;
        uint16_t raw, reading;
    } cases[] = {
        {"VOLT", 0x2EE0, 187},      {"VOLT", 0x4000, 0},  {"VOLT", 0x8040, 1},
        {"CURRENT", 0x0C80, 100},   {"CURRENT", 928, 28},  // a hair below 29
        {"CURRENT", kIdleShunt, 0},
    };
    for (const auto& c : cases) {
        Board board(ina3221(c.type, 3));
        board.chip().set(3, highFirst(c.raw));
        EXPECT_EQ(board.read(), valid(c.reading)) << c.type << ' ' << c.raw;
        EXPECT_EQ(loggedAt(DiagCritical), Texts{});
    }
}

TEST(Ina3221, LogsAVoltageAtTheTopOfItsRange) {
    Board board(ina3221("VOLT"));
    board.chip().set(1, {0x3F, 0xC8});
    EXPECT_EQ(board.read(), valid(0xFF));
    EXPECT_TRUE(
        logged(DiagCritical, "SIVO_DEVIna3221VoltRead: 0xff, ucTemp[0]=0x3f, ucTemp[1]=0xc8\n"));
}

TEST(Ina3221, PowerIsLittleEndianWithTheExponentsSwapped) {
    const struct {
        BoardId id;
        Bytes bytes;
        uint8_t m, b, exponents;
        uint16_t reading;
    } cases[] = {
        {0, {0x10, 0x27}, 2, 3, 0x12, 35},  // (10000 / 100 - 3 * 10) / 2
        {0, {0x00, 0x80}, 200, 0, 0x00, 163},
        {0, {0x05, 0x00}, 1, 6, 0x00, 0xFF},  // wraps
        {0, {0x05, 0x00}, 1, 1, 0xF0, 6},     // 10^15 stops at 2^32 - 1
        {0, {0xFF, 0xFF}, 1, 0, 0x0F, 0},
        {boards::kCedarIntel1507, {0x27, 0x29}, 4, 0, 0x00, 250},  // 10535 counts as 1000
    };
    for (const auto& c : cases) {
        Board board(c.id, ina3221("POWER"));
        board.chip().set(1, c.bytes);
        board.info().M_LSB = c.m;
        board.info().ucB_LSB = c.b;
        board.info().ucRBExp = c.exponents;
        EXPECT_EQ(board.read(), valid(c.reading));
    }
}

TEST(Ina3221, AZeroDivisorIsRefusedBeforeAnyTransfer) {
    const struct {
        BoardId id;
        const char* complaint;
    } cases[] = {
        {0, "SIVO_DEVIna3221PowerRead: Using 0 as divisor!"},
        {boards::kFennel, "SIVO_DEVIna3221_SYS12VCurr_Read_Fennel: Using 0 as divisor!"},
    };
    for (const auto& c : cases) {
        Board board(c.id, ina3221("POWER").name("SYS_12V_A").with("m_value", 0));
        board.info().M_LSB = 0;
        EXPECT_EQ(board.read(), rejected());
        EXPECT_EQ(loggedAt(DiagCritical), Texts{c.complaint});
        EXPECT_EQ(board.request().readBuffer[0], kStale);
        EXPECT_TRUE(bus().transfers().empty());
    }
}

TEST(Ina3221, AddsTheResistorValueToTheAddressAndKeepsAnOldStatus) {
    Board board(device("INA3221").slave(0x80).sensor("VOLT").reg(2));
    bus().add({0, 0x81}).set(2, highFirst(0x2EE0));
    EXPECT_EQ(board.read(), valid(187));
    EXPECT_EQ(board.read(0, HalStatusReadFail), failed(HalStatusReadFail, 187));
}

TEST(Ina3221, FollowsAMovedBackplaneForOneReading) {
    const struct {
        BoardId id;
        char code;
        uint8_t bus, port, portUsed;
    } cases[] = {
        {boards::kZavok0101, '3', 7, 2, 12}, {boards::kZavok0101, '4', 7, 3, 13},
        {boards::kZavok0201, '4', 7, 4, 14}, {boards::kZavok0101, '4', 7, 5, 5},
        {boards::kZavok0101, '4', 7, 1, 1},  {boards::kZavok0101, '2', 7, 3, 3},
        {boards::kZavok0101, '4', 6, 3, 3},  {boards::kUley1304, '4', 7, 3, 3},
    };
    for (const auto& c : cases) {
        Board board(c.id, ina3221("VOLT"));
        board.route().ucBusNum = c.bus;
        board.route().PortVal[0] = c.port;
        g_astBPI2cCfgInfo[0] = {0, {}, 12};
        g_astBPI2cCfgInfo[1] = {c.code, {}, 13};
        g_astBPI2cCfgInfo[2] = {0, {}, 14};
        bus().add({c.bus, 0x80, {{0xE0, c.portUsed}}}).set(1, highFirst(0x2EE0));
        EXPECT_EQ(board.read(), valid(187));
        EXPECT_EQ(board.route().PortVal[0], c.port);
    }
}

TEST(Ina3221, RefusesDataTypesThatTheBoardDoesNotHave) {
    Board board({ina3221("STATUS"), ina3221("POWER")});
    EXPECT_EQ(board.read(0), rejected());
    standin::identity.boardId = boards::kFennel;
    EXPECT_EQ(board.read(1), rejected());
    EXPECT_EQ(loggedAt(DiagCritical),
              (Texts{"unsupport ucSensorType:4\n", "unsupport ucSensorType:3\n"}));
}

TEST(Ina3221, EveryReadingReportsADeadBusAndStopsAtAnInvalidRoute) {
    const struct {
        BoardId id;
        const char* type;
        const char* name = "RAIL";
    } cases[] = {
        {0, "VOLT"},
        {0, "CURRENT"},
        {0, "POWER"},
        {0, "GPU_POWER"},
        {0, "HDD_POWER"},
        {boards::kAlder, "FAN"},
        {boards::kFennel, "VOLT"},
        {boards::kFennel, "CURRENT"},
        {boards::kFennel, "FAN"},
        {boards::kFennel, "CURRENT", "SYS_12V_A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Board board(c.id, ina3221(c.type).name(c.name));
        g_bIsBPTypeInitFinishedFlag = g_ucHDDPreNum = 1;
        EXPECT_EQ(board.read(), failed(HalStatusWriteFail));

        standin::clearLog();
        board.route().ucSwitchLevel = 4;
        EXPECT_EQ(board.read(), rejected());
        EXPECT_EQ(loggedAt(DiagCritical), Texts{"ucSwitchLevel:4 is error\n"});
    }
}

TEST(Ina3221Fennel, ScalesByTheSensorsOwnFactors) {
    const struct {
        const char* type;
        const char* name;
        int m, resistor, scale;
        uint16_t channel1, channel2, channel3, reading;
    } cases[] = {
        {"VOLT", "RAIL", 100, 2, 2000, 6000, 0, 0, 120},
        {"VOLT", "RAIL", 0, 0, 0, 12000, 0, 0, 12},  // each 0 counts as 1
        {"VOLT", "RAIL", 1, 1, 1, 0x8000, 0, 0, 0},
        {"CURRENT", "RAIL", 5, 2, 100, 4000, 0, 0, 201},  // 10 A
        {"CURRENT", "RAIL", 0, 0, 0, 4000, 0, 0, 21},
        {"CURRENT", "RAIL", 1, 1, 1, kIdleShunt, 0, 0, 1},
        {"TEMP", "sys_12v_a", 2, 1, 0x10A, 1000, 2000, 4000, 96},  // 19 A * 10 / 2
        {"TEMP", "SYS_12V_A", 1, 1, 1, 1000, kIdleShunt, 0, 6},
        {"FAN", "RAIL", 1, 1, 1, 100, 10, 0, 2},
        {"FAN", "RAIL", 1, 1, 1, 4000, 2000, 800, 142},  // 48 W + 120 W
    };
    for (const auto& c : cases) {
        Board board(boards::kFennel, device("INA3221")
                                         .slave(0x80)
                                         .sensor(c.type)
                                         .name(c.name)
                                         .reg(1)
                                         .with("m_value", c.m)
                                         .with("resistor_mo", c.resistor)
                                         .with("re_value_converted", c.scale));
        fitShunts({0, 0x80}, c.channel1, c.channel2, c.channel3);
        EXPECT_EQ(board.read(), valid(c.reading)) << c.type;
    }
}

TEST(Ina3221GpuPower, SumsTheChannelsOfTheNodeType) {
    const struct {
        uint8_t nodeType;
        std::vector<int> portsAndRegisters;
        uint16_t reading;
    } cases[] = {
        {2, {21, 23, 25, 31, 33, 35, 41, 43, 45, 51, 61, 63, 65, 71, 73, 81}, 102},  // 17 A
        {1, {21, 23, 25, 61, 63, 65, 71, 73}, 54},                                   // 9 A
    };
    for (const auto& c : cases) {
        Board board(boards::kAlder, ina3221("GPU_POWER"));
        standin::identity.nodeBoardId = c.nodeType;
        board.info().M_LSB = 2;
        for (uint8_t port = 1; port <= 8; ++port) fitShunts(atPort(port), 100, 200, kIdleShunt);

        EXPECT_EQ(board.read(), valid(c.reading));
        std::vector<int> seen;
        for (const auto& transfer : bus().transfers()) {
            seen.push_back(transfer.header.PortVal[0] * 10 + transfer.written[0]);
        }
        EXPECT_EQ(seen, c.portsAndRegisters);
        EXPECT_EQ(board.route().PortVal[0], 1);
    }
}

TEST(Ina3221GpuPower, ComesFromTheServiceRoundedAndCutTo8Bits) {
    const struct {
        uint32_t watts;
        uint8_t m, exponents;
        uint16_t reading;
    } cases[] = {
        {51, 2, 0x00, 25},
        {2551, 1, 0x20, 26},
        {12, 1, 0xF0, 120},
        {2556, 10, 0x00, 0},
    };
    for (const auto& c : cases) {
        Board board(boards::kBirchTovra, ina3221("GPU_POWER"));  // whatever its node type
        standin::gpus.totalWatts = c.watts;
        board.info().M_LSB = c.m;
        board.info().ucRBExp = c.exponents;
        EXPECT_EQ(board.read(), valid(c.reading));
    }
}

TEST(Ina3221GpuPower, NeedsASourceAndAFactor) {
    Board board(boards::kUley1304, ina3221("GPU_POWER"));
    standin::identity.nodeBoardId = std::nullopt;
    standin::gpus.totalWatts = 200;
    EXPECT_EQ(board.read(), rejected());

    standin::identity.boardId = boards::kActon;
    EXPECT_EQ(board.read(), valid(200));
    board.info().M_LSB = 0;
    EXPECT_EQ(board.read(), (Reading{-1, HalStatusValid, 0}));
    EXPECT_EQ(SIVO_DEVIna3221GPUPowerRead(&board.request().hal, nullptr, 0), -1);
    EXPECT_EQ(loggedAt(DiagCritical),
              (Texts{"SIVO_DEVIna3221GPUPowerRead: Using 0 as divisor! iMVal = 0.",
                     "SIVO_DEVIna3221GPUPowerRead pstI2cCfg or pstHal is NULL\n"}));
}

}  // namespace
