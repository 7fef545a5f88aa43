#include "sensor/platform/amd_power.h"

#include "standin/apml.hpp"
#include "standin/pmbus_device.hpp"
#include "standin/supplies.hpp"
#include "tests/support/board.hpp"

namespace {

using namespace testing_support;
using standin::apml;

constexpr uint8_t kReadPout = 0x96;

Reading readInstance(Board& board, uint8_t instance) {
    board.info().EntityInstance = instance;
    return board.read();
}

TEST(AmdCpuPower, TheEntityInstanceChoosesTheProcessors) {
    Board board(device("AMD_CPU_Power").sensor("POWER"));
    apml.processors = {{0, {295'400}}, {1, {120'700}}};
    EXPECT_EQ(readInstance(board, 0x10), valid(416));
    EXPECT_EQ(readInstance(board, 0x11), valid(295));
    EXPECT_EQ(readInstance(board, 0x12), valid(120));
    EXPECT_EQ(readInstance(board, 0x13), rejected());

    board.info().M_LSB = 2;
    apml.processors.erase(1);
    EXPECT_EQ(readInstance(board, 0x10), valid(147));
    EXPECT_TRUE(loggedAt(DiagWarning).empty());
    apml.processors[1] = {};
    EXPECT_EQ(readInstance(board, 0x12), valid(0));
    EXPECT_TRUE(logged(DiagWarning, "Read AMD CPU 1 Power Failed, iRet = 0xffffffff\n"));

    board.info().M_LSB = 0;
    EXPECT_EQ(board.read(), rejected());
}

TEST(AmdCpuPower, NeedsApml) {
    Board board(device("AMD_CPU_Power").sensor("POWER"));
    apml.initResult = 3;
    EXPECT_EQ(readInstance(board, 0x10), rejected());
    EXPECT_TRUE(logged(DiagInfo, "Apml initalize failed."));

    apml.initialised = true;
    g_iAPMLMonitorFlag = 0;
    for (const auto& [id, result] : std::map<BoardId, int>{
             {0x60050102, -1}, {0x81050504, -1}, {0x82050507, -1}, {0x60051303, 0}}) {
        standin::identity.boardId = id;
        EXPECT_EQ(board.read().result, result) << std::hex << id;
    }

    // While the gate is closed, not even the request is looked at.
    standin::identity.boardId = boards::kAshby;
    standin::clearLog();
    EXPECT_EQ(CPUPowerRead_Zavok(nullptr), -1);
    EXPECT_TRUE(loggedAt(DiagCritical).empty());
}

TEST(AmdCpuPower, TwoBoardsHoldTheTotalBelowWhatTheSuppliesTakeIn) {
    Board board(boards::k60051505,
                {device("AMD_CPU_Power").sensor("POWER"),
                 device("PSU").slave(0xB0).sensor("POWER").name("PSU1_IN_Power").reg(0x97)});
    apml.processors[0] = {95'400};
    standin::supplies.oemIds[0] = 1;
    g_ucPSUSenNum = 200;
    EXPECT_EQ(readInstance(board, 0x10), valid(0));

    const std::pair<uint16_t, uint16_t> cases[] = {{7, 0}, {95, 95}, {80, 72}};
    for (const auto& [supplied, total] : cases) {
        standin::addPmbusDevice(board.address(1)).setWord(0x97, supplied);
        for (int sample = 0; sample < 20; ++sample) board.read(1);
        EXPECT_EQ(readInstance(board, 0x10), valid(total)) << supplied;
    }
    EXPECT_EQ(readInstance(board, 0x11), valid(95));
    standin::identity.boardId = boards::kActon;
    EXPECT_EQ(readInstance(board, 0x10), valid(72));
    standin::identity.boardId = boards::kAshby;
    EXPECT_EQ(readInstance(board, 0x10), valid(95));
}

DeviceXml memory() {
    return device("AMD_MEM_Power").bus(3).via(0xE2, 1).slave(0x80).sensor("POWER");
}

TEST(AmdMemoryPower, FourRegulatorsAreReadOnTheirFirstPage) {
    for (const BoardId id : {0x60050102U, 0x81050504U}) {
        Board board(id, memory());
        for (const auto& [slave, word] : std::map<uint8_t, uint16_t>{
                 {0xC0, 0x0892}, {0xC4, 0}, {0xC8, 0x0805}, {0xCC, 0x0800}}) {
            standin::addPmbusDevice({0, slave}).setWord(kReadPout, word);
        }
        apml.processors = {{0, {{}, 4'900}}, {1, {{}, 3'900}}};
        EXPECT_EQ(board.read(), valid(298));  // 293 + 11 + 1 - 4 - 3
        EXPECT_EQ(bus().writes(), Writes(4, {0x00, 0x00}));

        bus().failTransfer(2, 5);
        EXPECT_EQ(board.read(), rejected());
        EXPECT_TRUE(logged(DiagWarning, "Write VR page failed, iRet=0x5, addr=0xc4.\n"));
        bus().failTransfer(7);
        EXPECT_EQ(board.read(), rejected());
        EXPECT_TRUE(logged(DiagInfo, "bus 0, slave 0xcc, read i2c failed\n"));

        g_iAPMLMonitorFlag = 0;
        EXPECT_EQ(board.read(), rejected());
    }
}

TEST(AmdMemoryPower, EightRegulatorsCountAByteEachAndTheLastValueStandsInForANegativeOne) {
    Board board(memory());
    const std::map<uint8_t, uint16_t> words = {{0xE0, 0xFFFF}, {0xE4, 0x87FF}, {0xE8, 1},
                                               {0xEC, 2},      {0x8A, 4},      {0x8E, 8},
                                               {0x92, 16},     {0x96, 32}};
    for (const auto& [slave, word] : words) {
        standin::addPmbusDevice({0, slave}).setWord(kReadPout, word);
    }
    apml.processors[1].memoryMilliwatts = 318'000;
    EXPECT_EQ(board.read(), valid(1));
    EXPECT_TRUE(logged(DiagInfo, "Read AMD MEM Power Failed, Power consumption is negative"));
    apml.processors[1].memoryMilliwatts = 18'000;
    EXPECT_EQ(board.read(), valid(300));
    apml.processors[1].memoryMilliwatts = 400'000;
    board.info().M_LSB = 4;
    EXPECT_EQ(board.read(), valid(75));
    EXPECT_TRUE(bus().writes().empty());

    board.info().M_LSB = 0;
    EXPECT_EQ(board.read(), rejected());
    board.info().M_LSB = 1;
    apml.processors[1] = {};
    EXPECT_EQ(board.read(), rejected());
    apml = {.processors = {}, .initResult = 3};
    EXPECT_EQ(board.read(), rejected());
    EXPECT_TRUE(logged(DiagInfo, "Apml initalize failed, iRet = 0x3."));
}

TEST(AmdMemoryPower, OneBoardTakesThePackagesFromWhatTwoShuntsMeasure) {
    Board board(boards::k82050507, memory());
    bus().add({3, 0x80, {{0xE2, 5}}}).set(1, {0x07, 0xD8});  // 240.96 W
    auto& second = bus().add({3, 0x80, {{0xE2, 7}}});
    second.set(5, {0x03, 0xF0});  // 120.96 W
    apml.processors = {{0, {200'900, 1'000}}, {1, {}}};
    EXPECT_EQ(board.read(0, HalStatusReadFail), valid(161));
    EXPECT_EQ(board.route().PortVal[0], 7);

    second.set(5, {0xF0, 0x00});  // -491.52 W
    EXPECT_EQ(board.read(), valid(161));
    EXPECT_TRUE(logged(DiagInfo, "Read AMD MEM Power Failed, Power consumption is negative"));

    second.refuse(5);
    EXPECT_EQ(board.read(), rejected(HalStatusValid));
    EXPECT_TRUE(logged(DiagInfo, "Read Memory Power failed, iRet = 0xffffffff.\n"));
    board.route().ucSwitchLevel = 4;
    EXPECT_EQ(board.read(), rejected(HalStatusNotAvail));
}

}  // namespace
