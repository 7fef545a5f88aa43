#include "sensor/drivers/ina3221.h"
#include "standin/backplanes.hpp"
#include "standin/cards.hpp"
#include "tests/support/ina3221.hpp"

namespace {

using namespace testing_support;
using standin::fitBackplanes;
using standin::fitted;
using standin::notFitted;
using standin::setCurrentCards;
using Cards = std::vector<BoardCard>;

// A board with disks, whose main rail carries 120 W for them.
struct DiskBoard : Board {
    explicit DiskBoard(BoardId id) : Board(id, ina3221("HDD_POWER")) {
        g_bIsBPTypeInitFinishedFlag = 1;
        g_ucHDDPreNum = 4;
        fitShunts(atPort(1, 0x82), 1104, 100);
    }
};

TEST(Ina3221DiskPower, WaitsForTheBackplanesAndNeedsNoBusWithoutDisks) {
    Board board(boards::kZavok0101, ina3221("HDD_POWER"));
    EXPECT_EQ(board.read(), rejected(HalStatusNotAvail));
    EXPECT_TRUE(logged(DiagWarning, "BackPlane's init does not complete!\n"));

    g_bIsBPTypeInitFinishedFlag = 1;
    EXPECT_EQ(board.read(0, HalStatusNotAvail), valid(0));
    EXPECT_TRUE(bus().transfers().empty());
}

TEST(Ina3221DiskPower, TakesOffWhatTheBackplanesDrawThemselves) {
    const struct {
        BoardId id;
        Cards backplanes;
        uint16_t secondRail, reading;
    } cases[] = {
        {boards::kZavok0101, {fitted(0x4F), notFitted(0x35)}, 0, 128},  // + 7.68
        {boards::kZavok0101, {fitted(0x35)}, 0, 123},
        {boards::kZavok0201, {fitted(0x36), fitted(0x36)}, 0, 123},
        {boards::kUley1304, {fitted(0x4F), fitted(0x50), notFitted(0x50)}, 240, 99},  // + 24 - 45
        {boards::kUley0103, {fitted(0x4E), fitted(0x43), fitted(0x44)}, 240, 83},
        {boards::kUley1104, {fitted(0x35), fitted(0x01), fitted(0xFF)}, 240, 140},
        {boards::kUley0303, {}, 0xFF60, 96},  // this rail is signed: -1.6 A
    };
    for (const auto& c : cases) {
        DiskBoard board(c.id);
        fitBackplanes(c.backplanes);
        fitShunts(atPort(1), 0, 0, c.secondRail);
        EXPECT_EQ(board.read(), valid(c.reading)) << &c - cases;
        EXPECT_EQ(board.route().ucDeviceSlave[0], c.secondRail ? 0x80 : 0x82);
    }
}

TEST(Ina3221DiskPower, HasAFloorOfOneAndRefusesANegativeSumOrAZeroFactor) {
    DiskBoard board(0);
    EXPECT_EQ(board.read(), valid(1));

    standin::identity.boardId = boards::kZavok0101;  // 127.68 W
    const std::pair<uint8_t, uint16_t> factorsAndReadings[] = {{182, 1}, {90, 1}, {80, 2}};
    for (const auto& [m, reading] : factorsAndReadings) {
        board.info().M_LSB = m;
        EXPECT_EQ(board.read(), valid(reading));
    }

    fitShunts(atPort(1, 0x82), kIdleShunt);
    EXPECT_EQ(board.read(), (Reading{-1, HalStatusValid, 0}));
    EXPECT_TRUE(logged(DiagWarning, "the disk dRawPower value is not valid!\n"));

    board.info().M_LSB = 0;
    EXPECT_EQ(board.read(), rejected());
    EXPECT_TRUE(
        logged(DiagCritical, "SIVO_DevIna3221HDDTotalPowerRead: Using 0 as divisor! iMVal = 0"));
}

TEST(Ina3221DiskPower, BirchReadsTheLastCardsMonitorPastTheMultiplexer) {
    const struct {
        Cards cards;
        uint8_t slave;
        uint16_t shunt, reading;
    } cases[] = {
        {{fitted(0x3C), fitted(0x4B), notFitted(0x3C)}, 0x86, 200, 24},
        {{fitted(0x3C)}, 0x88, 200, 24},
        {{fitted(0x3C), fitted(0x01)}, 0x82, 200, 24},
        {{}, 0x82, kIdleShunt, 1},
    };
    for (const auto& c : cases) {
        DiskBoard board(boards::kBirch);
        setCurrentCards(c.cards);
        fitShunts({7, c.slave}, c.shunt);
        EXPECT_EQ(board.read(), valid(c.reading));
        EXPECT_EQ(board.route().ucDeviceSlave[0], c.slave);
    }
}

TEST(Ina3221DiskPower, Board01052301SubtractsItsFiveVoltRail) {
    DiskBoard board(boards::k01052301);
    fitShunts(atPort(1), 5000, 400, 200);
    EXPECT_EQ(board.read(), valid(148));  // 12 * (11.04 + 1 + 2) - 5 * 4
    fitShunts(atPort(1), 5000, 400, kIdleShunt);
    EXPECT_EQ(board.read(), valid(124));
}

TEST(Ina3221DiskPower, Family8205AddsTwoBusesEvenWithoutDisks) {
    DiskBoard board(boards::k82050409);
    g_ucHDDPreNum = 0;
    fitShunts({3, 0x86, {{0xE0, 6}}}, 100, 200);
    fitShunts({10, 0x86, {{0xE0, 6}}}, 300, 400);
    EXPECT_EQ(board.read(), valid(78));
    EXPECT_EQ(board.address(), atPort(1, 0x86));

    bus().remove(atPort(1, 0x82));
    EXPECT_EQ(board.read(), failed(HalStatusWriteFail, 78));
}

TEST(Ina3221DiskPower, CedarUsesItsOwnBusAndLevelFromTheSecondRead) {
    DiskBoard board(boards::kCedarAmd);
    const standin::Path path{{0xE0, 1}, {0xE2, 6}};
    fitShunts({10, 0x82, path}, 0);
    fitShunts({10, 0x84, path}, 400);
    fitShunts({10, 0x86, path}, 100, 800, 200);
    EXPECT_EQ(board.read(), failed(HalStatusWriteFail));
    EXPECT_EQ(bus().transfers().back().address, atPort(1, 0x86));

    EXPECT_EQ(board.read(), valid(1));  // no card
    setCurrentCards({fitted(0x8E), fitted(0x10)});
    EXPECT_EQ(board.read(), valid(120));
    setCurrentCards({fitted(0x10), fitted(0x8E), notFitted(0x10)});
    EXPECT_EQ(board.read(), valid(12));
}

TEST(Ina3221DiskPower, AlderSumsWhicheverOfItsSevenPortsAnswer) {
    DiskBoard board(boards::kAlder);
    EXPECT_EQ(board.read(), valid(1));
    fitShunts(atPort(1), 100, 200, 400);
    fitShunts(atPort(7), kIdleShunt, 0, 800);
    fitShunts(atPort(8), 100);
    EXPECT_EQ(board.read(), valid(180));
}

TEST(Ina3221DiskPower, DunmoreWeighsEachPortByItsCard) {
    const struct {
        uint8_t port;
        Cards cards;
        int backplanes;
        uint16_t reading;
        uint16_t channel2 = 200;
    } cases[] = {
        {1, {fitted(0x01), notFitted(0x0B)}, 2, 26},  // 12 + 24 - 22
        {1, {fitted(0x0B)}, 1, 12, 48},               // 17.76 W is below the offset
        {2, {fitted(0x48)}, 1, 20},                   // 12 - 4
        {5, {fitted(0x89)}, 9, 44},                   // 12 + 20
        {3, {fitted(0x0B)}, 1, 96},                   // from here on, all channels at 12 V
        {1, {fitted(0x01), fitted(0x0B)}, 1, 96},
        {1, {fitted(0x01)}, 9, 96},
        {1, {fitted(0x0B)}, -1, 96},
        {1, {}, 9, 96},
    };
    for (const auto& c : cases) {
        DiskBoard board(boards::kDunmoreTovra);
        setCurrentCards(c.cards);
        g_iSupprotBPTypeNum = c.backplanes;
        fitShunts(atPort(c.port), 100, c.channel2, 400);
        fitShunts(atPort(7), 100);  // 12 W more in every case
        EXPECT_EQ(board.read(), valid(c.reading)) << &c - cases;
    }
}

TEST(Ina3221DiskPower, AshbyMeasuresTheVoltageOfEachChannelThatItsCardsUse) {
    const BoardCard none = notFitted();
    const struct {
        Cards cards;
        uint16_t reading;
    } cases[] = {
        {{fitted(0x01)}, 10},
        {{fitted(0xFC)}, 30},
        {{fitted(0x87)}, 30},
        {{fitted(0x43)}, 50},
        {{fitted(0x83)}, 50},
        {{fitted(0xFA)}, 70},
        {{fitted(0x8B), fitted(0xFA), notFitted(0x01)}, 30},
        {{none, none, none, none, fitted(0x8B), fitted(0x01)}, 30},
        {{none, none, none, none, fitted(0x89)}, 50},
        {{none, none, none, fitted(0x01), fitted(0x01)}, 10},  // port 4 is idle
        {{}, 1},
    };
    for (const auto& c : cases) {
        DiskBoard board(boards::kAshby);
        setCurrentCards(c.cards);
        for (uint8_t port = 1; port <= 6; ++port) {
            auto& chip = bus().add(atPort(port));
            chip.set(1, highFirst(port == 4 ? kIdleShunt : 100)).set(2, highFirst(10000));
            chip.set(3, highFirst(400)).set(4, highFirst(5000));
            chip.set(5, highFirst(1000)).set(6, highFirst(4000));
        }
        EXPECT_EQ(board.read(), valid(c.reading)) << &c - cases;
    }
}

TEST(Ina3221DiskPower, AChannelAddsNothingWhenEitherReadFails) {
    Request request;
    const I2cMsgHdr header{7, 0x80, 0, {}, {}, {}};
    bus().add({7, 0x80}).set(3, highFirst(200)).set(4, highFirst(12000));
    double watts = 1;
    for (const size_t lost : {0, 1}) {
        bus().failTransfer(lost);
        INA3221PowerCalcu(&request.hal, header, 2, &watts);
    }
    INA3221PowerCalcu(&request.hal, header, 2, &watts);
    EXPECT_EQ(watts, 25);

    INA3221PowerCalcu(&request.hal, header, 2, nullptr);
    EXPECT_TRUE(
        loggedPrefix(DiagCritical,
                     "Pointer pdPowerValue is Null, File:ast2500evb Func:INA3221PowerCalcu Line:"));
}

}  // namespace
