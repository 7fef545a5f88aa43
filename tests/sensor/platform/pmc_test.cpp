#include "sensor/platform/pmc.h"

#include <array>
#include <bit>

#include "standin/pmc_controller.hpp"
#include "tests/support/board.hpp"

namespace {

using namespace testing_support;
using standin::PmcController;

using State = std::array<uint8_t, 9>;
// The cast compiles because the state is exactly nine bytes long. In the comparisons below, a
// shorter State list leaves the remaining bytes 0.
State bytesOf(const PmcScanState& state) { return std::bit_cast<State>(state); }

// A request aimed at slave 0xDE on bus 2, and a route through two multiplexers.
struct Link {
    explicit Link(BoardId id = 0)
        : board(id, device("PMC_RAID").bus(2).via(0xE0, 7).via(0xE4, 8).slave(0xDE).sensor()) {
        hal.ucBusNum = 2;
        hal.ucSlaveAddr = 0xDE;
    }

    void fitController(uint8_t port1, uint8_t port2) {
        bus().add<PmcController>({2, 0xDE, {{0xE0, port1}, {0xE4, port2}}});
    }

    Board board;
    Hal& hal = board.request().hal;
    I2cCfg& route = board.route();
};

// The two ports of each transfer, as in "11 12 ".
std::string probedPorts() {
    std::string ports;
    for (const auto& transfer : bus().transfers()) {
        ports += std::to_string(10 * transfer.header.PortVal[0] + transfer.header.PortVal[1]) + " ";
    }
    return ports;
}

TEST(PmcMemory, SendsTheAddressLowByteFirstAndReadsApart) {
    Link link;
    link.board.chip<PmcController>().set(0x012345, {0x11, 0x22, 0x33});
    // The top byte 0xFF of the address is dropped, and the rest goes out as 45 23 01. The two
    // bytes 0x11 and 0x22 come back low byte first as 0x2211.
    EXPECT_EQ(link.board.request().outcome(SIVO_ReadPmcHddTemp(&link.hal, &link.route, 0xFF012345)),
              valid(0x2211));

    const auto transfers = bus().transfers();
    ASSERT_EQ(transfers.size(), 2u);
    EXPECT_EQ(bus().writes(), (Writes{{0x45, 0x23, 0x01}}));
    EXPECT_EQ(transfers[1].operation, I2cOpRead);
    EXPECT_EQ(transfers[1].readLength, 2u);
}

TEST(PmcMemory, TheMapReadLeavesTheReadPointerOnTheMap) {
    Link link;
    // 0x128 + 127 = 0x1A7, so these are the first and the last byte of the 128 checked here.
    link.board.chip<PmcController>().set(0x128, {0x81}).set(0x1A7, {0x42});
    uint8_t map[PmcDevMapSize] = {};
    SIVO_PmcReadDevMap(&link.hal, &link.route, map);
    // The request keeps pointing into the caller's array, so that array must outlive any further
    // use of the pointer.
    EXPECT_EQ(link.hal.pword, map);
    EXPECT_EQ(map[0], 0x81);
    EXPECT_EQ(map[127], 0x42);
}

TEST(PmcMemory, ReadyCheckLooksAtBit1BehindTheGivenPorts) {
    const struct {
        uint8_t statusByte;
        bool addressLost;
        uint8_t level;
        Reading outcome;
        size_t transfers;
    } cases[] = {
        {0x02, false, 2, failed(HalStatusBpAbsent), 2},  // the status is left as it was
        {0xFD, false, 2, rejected(HalStatusReadFail), 2},
        {0x02, true, 2, rejected(HalStatusReadFail), 2},
        {0x02, false, 4, rejected(HalStatusNotAvail), 0},
    };
    for (const auto& c : cases) {
        Link link;
        // The controller answers at ports 3 and 5 while the route says 7 and 8, so the check must
        // use the ports it is given.
        bus().add<PmcController>({2, 0xDE, {{0xE0, 3}, {0xE4, 5}}}).set(9, {c.statusByte});
        if (c.addressLost) bus().failTransfer(0);
        link.route.ucSwitchLevel = c.level;
        // The old buffer byte has bit 1 set and would look ready. After a lost address write, the
        // check must not be misled by it or by the byte that is then read.
        link.hal.pword[0] = 0xFF;
        link.hal.status_code = HalStatusBpAbsent;

        const uint8_t ports[] = {3, 5};
        const int result = SIVO_PmcCheckReady(&link.hal, &link.route, &ports[0], &ports[1]);
        EXPECT_EQ(link.board.request().outcome(result), c.outcome);
        EXPECT_EQ(bus().transfers().size(), c.transfers);
    }
}

TEST(PmcDiscovery, Riser0ProbeKeepsItsRouteOnlyWhenItIsAnswered) {
    Link link;
    const standin::Address described = link.board.address();
    // The probe turns its arguments 3 and 2 into another bus and other multiplexers, so all of
    // that must be put back when nothing answers.
    const standin::Address onRiser{4, 0xDE, {{0xE6, 3}, {0xE2, 1}}};
    PmcScanState state{};
    link.hal.ucBusNum = 9;
    link.hal.ucReg = 0x5A;
    link.hal.uiWriteLen = 1;

    SIVO_JudgePMCIsOrNotOnRiser0(3, &link.hal, 2, &state, &link.route);
    EXPECT_EQ(link.hal.status_code, HalStatusWriteFail);
    // The fourth byte counts failed scans. Success sets the second byte, clears the count and
    // stores the ports 3 and 1 in the fifth and sixth.
    EXPECT_EQ(bytesOf(state), (State{0, 0, 0, 1}));
    EXPECT_EQ(link.board.address(), described);
    // The bus is taken back from the route, so the 9 set above is lost.
    EXPECT_EQ(link.hal.ucBusNum, 2);

    bus().add<PmcController>(onRiser);
    SIVO_JudgePMCIsOrNotOnRiser0(3, &link.hal, 2, &state, &link.route);
    EXPECT_EQ(link.hal.status_code, HalStatusValid);
    EXPECT_EQ(bytesOf(state), (State{0, 1, 0, 0, 3, 1}));
    EXPECT_EQ(link.board.address(), onRiser);
    EXPECT_EQ(link.hal.ucBusNum, 4);
    EXPECT_EQ(bus().writes(), (Writes{{0x5A}, {0x5A}}));
}

TEST(PmcDiscovery, EachNodeProbesItsPairsInOrder) {
    const struct {
        BoardId board;
        uint8_t node;
        bool shared;
        const char* ports;
    } cases[] = {
        {0, 1, false, "11 12 13 31 32 33 11 12 13 21 22 23 "},
        {0, 2, false, "14 15 16 34 35 36 14 15 16 24 25 26 "},
        {0, 2, true, "11 12 13 31 32 33 11 12 13 21 22 23 "},
        {boards::kVosk, 1, false, "11 12 13 21 22 23 "},
        {boards::kVosk, 2, false, "14 15 16 24 25 26 "},
        {boards::kVosk, 2, true, "11 12 13 21 22 23 "},
        {boards::kVosk, 3, false, "31 32 33 41 42 43 "},
        {boards::kVosk, 4, false, "34 35 36 44 45 46 "},
        {boards::kVosk, 4, true, "34 35 36 44 45 46 "},
        {0, 0, false, ""},
        {0, 5, false, ""},
        {0, 1, true, ""},
        {0, 3, true, ""},
    };
    for (const auto& c : cases) {
        Link link(c.board);
        PmcScanState state{};
        state.ucNode = c.node;
        const auto scan = c.shared ? SIVO_PMCHBA_SCANAddressShared : SIVO_PMCHBA_SCANAddress;
        scan(&link.hal, 2, &state, &link.route);

        EXPECT_EQ(probedPorts(), c.ports);
        EXPECT_EQ(link.hal.status_code, *c.ports ? HalStatusWriteFail : HalStatusValid);
        // The two scans count apart: the own scan in the fourth byte, the shared one in the ninth.
        // An attempt counts even when there was no pair to probe, although the status then stays
        // valid.
        EXPECT_EQ(bytesOf(state), (State{0, 0, c.node, !c.shared, 0, 0, 0, 0, c.shared}));
    }
}

TEST(PmcDiscovery, TheFirstAnswerEndsTheScanAndIsNoted) {
    const struct {
        decltype(&SIVO_PMCHBA_SCANAddress) scan;
        uint8_t node;
        const char* ports;
        State after;
    } cases[] = {
        {SIVO_PMCHBA_SCANAddress, 2, "14 15 16 34 35 ", {0, 1, 2, 0, 3, 5, 0, 0, 7}},
        {SIVO_PMCHBA_SCANAddressShared, 2, "11 12 ", {0, 1, 2, 0, 1, 2, 1, 0, 0}},
        {SIVO_PMCHBA_SCANAddressShared, 4, "34 35 ", {0, 1, 4, 0, 3, 5, 0, 1, 0}},
    };
    for (const auto& c : cases) {
        Link link;
        link.fitController(1, 2);
        link.fitController(3, 5);
        PmcScanState state{0, 0, c.node, 11, 0, 0, 0, 0, 7};
        c.scan(&link.hal, 2, &state, &link.route);

        EXPECT_EQ(probedPorts(), c.ports);
        EXPECT_EQ(link.hal.status_code, HalStatusValid);
        EXPECT_EQ(bytesOf(state), c.after);
    }
}

TEST(PmcDiscovery, AnInvalidLevelFindsNothing) {
    Link link;
    // Every address answers, so a probe that went out in spite of the level would be taken for a
    // find.
    bus().answerEverywhere(std::make_shared<PmcController>());
    PmcScanState state{0, 0, 2, 0, 0, 0, 0, 0, 0};

    SIVO_JudgePMCIsOrNotOnRiser0(3, &link.hal, 4, &state, &link.route);
    EXPECT_EQ(link.hal.status_code, HalStatusNotAvail);
    SIVO_PMCHBA_SCANAddress(&link.hal, 4, &state, &link.route);
    EXPECT_EQ(link.hal.status_code, HalStatusNotAvail);
    // Both refused scans were still counted, 1 + 1 = 2.
    EXPECT_EQ(bytesOf(state), (State{0, 0, 2, 2}));
}

}  // namespace
