#include "sensor/platform/amd_temperature.h"

#include <unistd.h>

#include "standin/mutex.hpp"
#include "standin/processors.hpp"
#include "tests/support/board.hpp"

namespace {

using namespace testing_support;
using standin::isFree;
using standin::processors;

constexpr char kCpu[] = "AMD_CPU_TEMP";
constexpr char kDts[] = "AMD_CPU_DTS_TEMP";
constexpr char kSingle[] = "AMD_SINGLE_DIMM_TEMP";
constexpr char kGroup[] = "AMD_DIMM_TEMP";
constexpr char kAll[] = "AMD_ALL_DIMM_TEMP_OF_A_CPU";

DeviceXml amd(const char* type) {
    return device("AMD_CPU_DIMM_TEMP").bus(4).via(0xE0, 6).slave(0x30).sensor(type).reg(5);
}

void fit(uint8_t slave, Bytes value, uint8_t port = 6) {
    bus().add({4, slave, {{0xE0, port}}}).set(5, std::move(value));
}

TEST(AmdCpu, GivesTheHottestOfFourSensorsOrItsMargin) {
    const struct {
        const char* type;
        uint8_t entity;
        uint8_t instance;
        uint8_t hottest;
        uint8_t reading;
    } cases[] = {
        {kCpu, 3, 0x71, 100, 100}, {kDts, 3, 0x70, 72, 0xE9}, {kDts, 7, 0x71, 72, 0xE9},
        {kDts, 3, 0x71, 72, 23},   {kDts, 3, 0x72, 72, 23},   {kDts, 3, 0x70, 200, 0},
    };
    for (const auto& c : cases) {
        Board board(amd(c.type));
        board.info().EntityID = c.entity;
        board.info().EntityInstance = c.instance;
        fit(0x30, {60});
        fit(0x32, {c.hottest});
        fit(0x34, {65});
        fit(0x38, {250});
        EXPECT_EQ(board.read(0, HalStatusReadFail), validByte(c.reading)) << +c.instance;
        EXPECT_EQ(bus().transfers().size(), 4U);
    }
}

TEST(AmdCpu, SomeBoardsAreReadOnlyWhileApmlIsMonitored) {
    for (const BoardId id : {0x60050102U, 0x81050504U, 0x60051303U, 0x60051505U, 0x82050507U}) {
        Board board(id, amd(kDts));
        g_iAPMLMonitorFlag = 0;
        EXPECT_EQ(board.read(), rejected());
        EXPECT_TRUE(bus().transfers().empty());
    }
    Board board(boards::kZavok0101, amd(kCpu));
    g_iAPMLMonitorFlag = 0;
    EXPECT_EQ(board.read(), rejected(HalStatusWriteFail));
}

TEST(AmdDimm, RoundsHalfDegreesAndRefusesWhatIsNoTemperature) {
    const std::pair<Bytes, Reading> cases[] = {
        {{0x01, 0x98}, valid(26)},
        {{0xC1, 0x97}, valid(25)},
        {{0x07, 0xF0}, valid(127)},
        {{0x07, 0xF8}, rejected(HalStatusReadFail)},
        {{0x1F, 0xF0}, rejected(HalStatusReadFail)},
    };
    Board board(amd(kSingle));
    EXPECT_EQ(board.read(), rejected(HalStatusReadFail));
    for (const auto& [bytes, reading] : cases) {
        fit(0x30, bytes);
        EXPECT_EQ(board.read(0, HalStatusNotAvail), reading);
        EXPECT_TRUE(isFree(g_SPDChange));
    }
}

TEST(AmdDimm, AGroupIsItsHottestValidDimmReadUnderTheLock) {
    Board board(amd(kGroup));
    EXPECT_EQ(board.read(0, HalStatusReadFail), rejected(HalStatusValid));

    fit(0x30, {0x01, 0xE0});
    fit(0x32, {0x1F, 0xF0});
    fit(0x3E, {0x02, 0x90});
    fit(0x40, {0x05, 0x00});
    bus().failWhen([](const auto&) { return isFree(g_SPDChange); });
    EXPECT_EQ(board.read(), valid(41));
    EXPECT_TRUE(isFree(g_SPDChange));

    bus().failWhen([](const auto&) {
        processors.dimmReadFlag = 1;
        return false;
    });
    EXPECT_EQ(board.read(), valid(30));
}

TEST(AmdDimm, KeepsOffTheBusWhenTheFirmwareSaysSo) {
    const struct {
        BoardId id;
        const char* type;
        void (*forbid)();
        Reading reading;
    } cases[] = {
        {0, kSingle, [] { g_SPDTemperatureFlag = 1; }, rejected(HalStatusReadFail)},
        {0, kGroup, [] { g_SPDTemperatureFlag = 1; }, rejected(HalStatusReadFail)},
        {0, kAll, [] { g_SPDTemperatureFlag = 1; }, failed(HalStatusReadFail)},
        {0, kGroup, [] { processors.dimmReadFlag.reset(); }, rejected()},
        {0, kAll, [] { processors.dimmReadFlag = 1; }, failed(HalStatusNotAvail)},
        {boards::kCedarAmd, kGroup, [] { processors.tovraDimmReadFlag = 1; }, rejected()},
        {boards::kCedarAmd, kSingle, [] { processors.dimmReadFlag = 1; },
         rejected(HalStatusReadFail)},
    };
    for (const auto& c : cases) {
        Board board(c.id, amd(c.type));
        c.forbid();
        EXPECT_EQ(board.read(), c.reading) << c.type;
        EXPECT_TRUE(bus().transfers().empty());
        EXPECT_TRUE(isFree(g_SPDChange));
    }
}

TEST(AmdDimm, SetsTheLevelFlagsExceptForTheGroupsOfSomeBoards) {
    const std::tuple<BoardId, const char*, uint8_t> cases[] = {
        {0, kGroup, 1}, {boards::kActon, kSingle, 1}, {boards::kActon, kGroup, 0}};
    for (const auto& [id, type, flag] : cases) {
        Board board(id, amd(type));
        board.read();
        const I2cMsgHdr header = bus().transfers().at(0).header;
        EXPECT_EQ(Bytes(header.aucLevelFlag, header.aucLevelFlag + 3), (Bytes{flag, 0, 0}));
    }
}

TEST(AmdDimm, SkipsTheDimmsOfAnAbsentSecondProcessor) {
    const struct {
        BoardId id;
        uint8_t entity;
        uint8_t instance;
        bool skipped;
    } cases[] = {
        {0x60050102, 8, 7, false},       {0x60050102, 8, 8, true},
        {0x60051303, 8, 15, true},       {0x60051303, 8, 0x18, false},
        {0x60051505, 0x20, 0x17, false}, {0x60051505, 0x20, 0x18, true},
        {0x60051505, 0x20, 0x2F, true},  {0x60051505, 0x20, 0x30, false},
        {0x81050504, 8, 8, false},
    };
    for (const auto& c : cases) {
        Board board(c.id, amd(kGroup));
        board.info().EntityID = c.entity;
        board.info().EntityInstance = c.instance;
        fit(0x30, {0x01, 0xE0});
        EXPECT_EQ(board.read(), valid(30));
        processors.absentCpuNumbers = {2};
        EXPECT_EQ(board.read(), c.skipped ? rejected() : valid(30)) << +c.instance;
    }
}

TEST(AmdDimm, ReadsOnWithoutALockItCannotTakeAndLogsOneItCannotRelease) {
    Board board(amd(kSingle));
    fit(0x30, {0x01, 0xE0});
    pthread_mutex_lock(&g_SPDChange);
    EXPECT_EQ(board.read(), valid(30));
    EXPECT_TRUE(logged(DiagCritical, "Error acquiring mutex in Thread ID " +
                                         std::to_string(getpid()) + " Errno:35\n"));  // EDEADLK
    EXPECT_EQ(pthread_mutex_unlock(&g_SPDChange), 0);

    bus().failWhen([](const auto&) { return pthread_mutex_unlock(&g_SPDChange) != 0; });
    EXPECT_EQ(board.read(), valid(30));
    EXPECT_TRUE(loggedPrefix(DiagCritical, "Error in releasing mutex in Thread ID "));
}

TEST(AmdDimm, OfTwoPortsOnlyThoseWithAValidDimmCount) {
    const Bytes invalid{0xDF, 0xF0};
    const struct {
        Bytes first;
        Bytes second;
        Reading reading;
    } cases[] = {
        {{0x02, 0x90}, {0x01, 0xE0}, valid(41)},
        {{0x01, 0xE0}, {0x02, 0x90}, valid(41)},
        {invalid, {0x01, 0xE0}, valid(30)},
        {{0x01, 0xE0}, invalid, valid(30)},
        {invalid, invalid, failed(HalStatusNotAvail)},
    };
    for (const auto& c : cases) {
        Board board(amd(kAll));
        fit(0x3E, c.first, 6);
        fit(0x3E, c.second, 7);
        EXPECT_EQ(board.read(), c.reading);
        EXPECT_EQ(board.route().PortVal[0], 6);
    }
}

TEST(Amd, ARouteWithTooManyLevelsIsNotAvailable) {
    for (const char* type : {kCpu, kDts, kSingle, kGroup, kAll}) {
        Board board(device("AMD_CPU_DIMM_TEMP").level(4).sensor(type));
        // Held here, so that a reader which asked for it would log its refusal.
        pthread_mutex_lock(&g_SPDChange);
        EXPECT_EQ(board.read(), rejected(HalStatusNotAvail)) << type;
        EXPECT_TRUE(bus().transfers().empty());
        EXPECT_FALSE(loggedPrefix(DiagCritical, "Error acquiring mutex")) << type;
        EXPECT_EQ(pthread_mutex_unlock(&g_SPDChange), 0);
    }
}

TEST(Amd, NeedsARowAndAReaderForTheDataType) {
    Board board({amd("TEMP"), amd(kCpu)});
    EXPECT_EQ(board.read(0), validByte(kStale));
    g_apsAMDTempGet[0].pfRead = nullptr;
    EXPECT_EQ(board.read(1), rejected(HalStatusReadFail));
    g_apsAMDTempGet[0].pfRead = SIVO_AMDCPUTempRead;
    EXPECT_EQ(SIVO_AMDAllDimmOfACPUTempRead(0, &board.request().hal, nullptr), -1);
}

}  // namespace
