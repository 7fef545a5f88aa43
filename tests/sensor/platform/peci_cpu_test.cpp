#include "sensor/platform/peci_cpu.h"

#include "platform/node_manager.h"
#include "sensor/platform/node_manager.h"
#include "standin/peci.hpp"
#include "standin/processors.hpp"
#include "tests/support/board.hpp"

namespace {

using namespace testing_support;
using standin::peci;
using standin::processors;

DeviceXml cpuSensor(int dts) {
    return device("PECI_CPU_TEMP")
        .sensor()
        .number(9)
        .with("peci_clinet_address", 0x31)
        .with("peci_Index", 16)
        .with("peci_parameter", 2)
        .with("peci_dts", dts);
}

// Replaces the whole entry at 0x31, so a call also undoes what an earlier step broke. The key {16,
// 2} must match the index and parameter in cpuSensor, and the third byte, 100, is the maximum from
// which the margin is taken.
standin::PeciProcessor& fitCpu(int16_t temperature) {
    return peci.processors[0x31] = {temperature, {{{16, 2}, {{1, 2, 100, 3}}}}};
}

Bytes twoWords(Board& board) { return {board.request().hal.pword, board.request().hal.pword + 4}; }

TEST(PeciCpu, GivesTheTemperatureOrTheNegatedMargin) {
    // The raw value counts 64ths of a degree: -1920 / 64 = -30, and 100 - 30 = 70. The fraction is
    // cut off, so -1983 also gives 70, and a margin below 256 / 64 = 4 degrees counts as none.
    // With peci_dts 1 the result is the negated margin. A negative result is spread over two
    // words: -5 is 0xFFFB, stored as 0xFB and 0xFF.
    const struct {
        int dts;
        int16_t getTemp;
        Bytes words;
    } cases[] = {
        {0, -1920, {70, 0, 0, 0}},      {0, -1983, {70, 0, 0, 0}}, {0, -256, {96, 0, 0, 0}},
        {0, -255, {100, 0, 0, 0}},      {0, -64, {100, 0, 0, 0}},  {0, -6720, {0xFB, 0, 0xFF, 0}},
        {1, -1920, {0xE2, 0, 0xFF, 0}}, {1, -128, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        Board board(cpuSensor(c.dts));
        fitCpu(c.getTemp);
        EXPECT_EQ(board.read(0, HalStatusCfgInvalid), failed(HalStatusCfgInvalid));
        EXPECT_EQ(twoWords(board), c.words) << c.getTemp;
        EXPECT_EQ(loggedAt(DiagCritical), Texts{"Ping Success\n"});
    }
}

TEST(PeciCpu, FallsBackOnTheNodeManagersReportWhenThePingFails) {
    // With no processor fitted the ping fails. 95 - 30 = 65, a margin above the maximum stops at
    // 0, and 0xFD and 0xFE do not count as margins: 0xFF - 0xFD would be 2, yet 0 is expected.
    const struct {
        int dts;
        uint8_t margin;
        uint8_t tjmax;
        Bytes words;
    } cases[] = {
        {0, 30, 95, {65, 0, 0, 0}},      {0, 96, 95, {0, 0, 0, 0}},   {0, 0xFD, 0xFF, {0, 0, 0, 0}},
        {1, 30, 95, {0xE2, 0, 0xFF, 0}}, {1, 0xFE, 95, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        Board board(cpuSensor(c.dts));
        g_ucCPU_DIMM_Temp[0] = c.margin;
        g_ucTjmax_RawTemp = c.tjmax;
        // The status stays as the host left it.
        EXPECT_EQ(board.read(0, HalStatusCfgInvalid),
                  (Reading{0, HalStatusCfgInvalid, c.words[0]}));
        EXPECT_EQ(twoWords(board), c.words) << +c.margin;
        EXPECT_TRUE(logged(DiagCritical, "\tERR : Ping Command failed\n"));
    }
}

TEST(PeciCpu, AFailedCommandLeavesNoReading) {
    Board board(cpuSensor(0));
    fitCpu(-1920).temperature.reset();
    EXPECT_EQ(board.read(), failed(HalStatusReadFail, kStale));
    fitCpu(-1920).packageConfig.clear();
    EXPECT_EQ(board.read(), failed(HalStatusReadFail, kStale));
    fitCpu(-1920).packageConfig[{16, 2}].completionCode = 0x80;
    EXPECT_EQ(board.read(), failed(HalStatusReadFail, kStale));
}

TEST(PeciCpu, AnIncompleteConfigurationFailsEvenAGoodRead) {
    Board board(device("PECI_CPU_TEMP").sensor().number(9));
    // Without a configured address the read goes to processor 0. The buffer still receives 0xE2,
    // the low byte of -30, so a caller has to go by the status.
    peci.processors[0].temperature = -1920;
    EXPECT_EQ(board.read(), failed(HalStatusReadFail, 0xE2));
    EXPECT_TRUE(logged(DiagCritical, "sensor num 9 is not valid !!!\n"));
}

DeviceXml powerSensor(int address, const char* type = "CPU_MSR_POWER") {
    return device("PECI_CPU_MSR").sensor(type).with("peci_clinet_address", address);
}

TEST(CpuPower, ReadsItsEntryUnderTheFileLock) {
    Board board({powerSensor(0x31), powerSensor(0x31, "POWER")});
    // Entry 1 serves address 0x31, and 605 / 2 is cut to 302.
    ausCPUPower[1] = 605;
    board.info().M_LSB = 2;
    EXPECT_EQ(board.read(), valid(302));
    board.request(1).hal.uiReadLen = 7;
    EXPECT_EQ(board.read(1), rejected());
    EXPECT_EQ(board.request(1).hal.uiReadLen, 7U);

    board.info().M_LSB = 0;
    EXPECT_EQ(board.read(), rejected());
    EXPECT_TRUE(logged(DiagWarning, "CPU POWER M_LSB is 0."));
    // Neither the good read nor the refusals may leave the lock behind.
    EXPECT_TRUE(processors.fileLocks.empty());

    board.info().M_LSB = 1;
    processors.fileLocks[0] = "Single_CPU_power_Lock_File";
    EXPECT_EQ(board.read(), rejected());
    EXPECT_TRUE(logged(DiagDebug, "Failed to acquire file lock Single_CPU_power_Lock_File\n"));
    EXPECT_EQ(processors.fileLocks.size(), 1U);
}

TEST(CpuPower, MarksOnlyAProcessorThatIsKnownToBeAbsent) {
    for (const int address : {0x32, 0x50, 15}) {
        Board board(powerSensor(address));
        // Held elsewhere: an absent processor is known before the lock is asked for.
        processors.fileLocks[9] = "Single_CPU_power_Lock_File";
        SensorInfo& info = board.info();
        info.ucReadingValue = 7;
        info.ucReadingFlags = 0x80;

        processors.presence.reset();
        EXPECT_EQ(board.read(), rejected());
        EXPECT_EQ(info.ucReadingFlags, 0x80);

        // 0xFB has just bit 2 clear, and all three addresses must lead to that bit. Unknown
        // presence left the flags at 0x80; known absence adds 0x20 and clears the old value 7.
        processors.presence = 0xFB;
        EXPECT_EQ(board.read(), rejected());
        EXPECT_EQ((Bytes{info.ucCompletionCode, info.ucReadingValue, info.ucReadingFlags}),
                  (Bytes{0xD5, 0, 0xA0}));
    }
}

}  // namespace
