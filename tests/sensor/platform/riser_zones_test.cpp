/*
 * Checks temperature sensors behind a riser card: one group reads a single zone, picked by the
 * sensor's name and the riser type, and the other takes the highest temperature on the riser. The
 * helpers describe the device, put a riser type in its slot and place simulated chips on the same
 * bus path. Both the type and the chips matter to a test, since the type decides which registers
 * are read.
 */
#include "sensor/platform/riser_zones.h"

#include "standin/cards.hpp"
#include "tests/support/board.hpp"

namespace {

using namespace testing_support;

// The slot index and the two multiplexer steps must agree with fitRiser, which fills entry 1 of
// the risers, and with onRiser, which repeats the path.
DeviceXml riser() {
    return device("DEV_HAZEL_RISER").bus(4).via(0xE0, 1).via(0xE2, 7).with("riser_slot_index", 1);
}

void fitRiser(uint8_t type) {
    standin::cards.risers = {standin::notFitted(), standin::fitted(type)};
}

standin::Address onRiser(uint8_t slave) { return {4, slave, {{0xE0, 1}, {0xE2, 7}}}; }

// No two registers hold the same value, so a reading betrays its source: 30 to 33 come from 0xB8,
// 40 to 42 from 0x98.
void fitBothChips() {
    bus().add(onRiser(0xB8)).set(0x00, {30}).set(0x01, {31}).set(0x23, {32}).set(0x2A, {33});
    bus().add(onRiser(0x98)).set(0x00, {40}).set(0x01, {41}).set(0x23, {42});
}

TEST(RiserZones, EachZoneOfADeviceReadsItsOwnChipAndRegister) {
    constexpr uint8_t kNone = 0;
    const struct {
        uint8_t type;
        // Entry 0 belongs to last digit 1, so PCI 14 uses entry 3: 30 on riser 0x99 and 41 on
        // 0x98. Zero can mean "no such zone" because no simulated register holds it.
        uint8_t degrees[6];  // by the name's last digit
    } risers[] = {
        {0x99, {kNone, 32, 33, 30, kNone, 31}},
        {0x98, {31, 32, 30, 41, 40, 42}},
        {0x9C, {}},
    };
    DeviceXml zones = riser();
    for (int first : {10, 30, 40, 60}) {
        for (int last = 1; last <= 6; ++last) {
            zones.sensor().name("PCI " + std::to_string(first + last) + " Zone");
        }
    }
    for (const auto& r : risers) {
        Board board(zones);
        fitRiser(r.type);
        fitBothChips();
        // Init succeeds even for a zone that the riser lacks; the read is what reports it.
        for (int i = 0; i < 24; ++i) EXPECT_EQ(board.initSensor(i, 2), validByte(kStale));
        for (int i = 0; i < 24; ++i) {
            const uint8_t degrees = r.degrees[i % 6];
            EXPECT_EQ(board.read(i),
                      degrees == kNone ? failed(HalStatusNotAvail, kStale) : validByte(degrees))
                << board.info(i).SensorName;
        }
    }
}

TEST(RiserZones, AZoneIsResolvedAtTheFirstChanceAndKeptUntilTheNextInit) {
    Board board(riser().sensor().name("PCI 14 Zone").number(7));
    fitBothChips();
    EXPECT_EQ(board.initSensor(), rejected());
    EXPECT_EQ(board.read(), rejected());

    // Init found no riser, so this read settles the register. The choice then outlives a change of
    // type: 41 is still read from the old chip until the next init moves the sensor to 30.
    fitRiser(0x98);
    EXPECT_EQ(board.read(), validByte(41));
    EXPECT_TRUE(logged(DiagDebug, "usSensorNum:7, bus:4, slave_addr:98\n"));
    fitRiser(0x99);
    EXPECT_EQ(board.read(), validByte(41));

    board.initSensor();
    EXPECT_TRUE(logged(DiagCritical,
                       "pstSensorCfg->stCommonCfg.szSensorInternalName PCI 14 Zone "
                       "pstRiserZoneCfg->ucRiserType 153\n"));
    EXPECT_EQ(board.read(), validByte(30));

    fitRiser(0x97);
    board.initSensor();
    EXPECT_EQ(board.read(), failed(HalStatusNotAvail));
}

TEST(RiserZones, ReportsWhatWentWrong) {
    Board board(
        {riser().sensor().name("PCI 12 Zone"), riser().level(4).sensor().name("PCI 12 Zone")});
    fitRiser(0x99);
    EXPECT_EQ(board.read(0), failed(HalStatusWriteFail));
    EXPECT_EQ(board.read(1), failed(HalStatusNotAvail));
    // A good transfer does not clear a status that the request brought along: the byte 32 arrives,
    // yet ReadFail stays.
    fitBothChips();
    EXPECT_EQ(board.read(0, HalStatusReadFail), failed(HalStatusReadFail, 32));

    EXPECT_EQ(SIVO_SenRiserInit(nullptr), -1);
    EXPECT_TRUE(logged(DiagCritical, "pstSensorProperty or pstHal is NULL\n"));
    EXPECT_EQ(SIVO_SenRiserRead(nullptr), -1);
    EXPECT_EQ(Request(2).run(SIVO_SenRiserInit), rejected());
    EXPECT_EQ(Request(2).run(SIVO_SenRiserRead), rejected());
}

TEST(RiserMaximum, TheVoskBoardsTakeTheWarmestZone) {
    for (BoardId id : {boards::kVosk, boards::kVosk4pSlot1, boards::kVosk4pSlot2}) {
        Board board(id, {riser().sensor().name("PCI 14 Zone"), riser().level(4).sensor()});
        fitBothChips();
        EXPECT_EQ(board.read(), rejected());

        // This type has four zones, 30 to 33, hence four transfers and the maximum 33. The zone in
        // the sensor's name does not narrow the search.
        fitRiser(0x99);
        EXPECT_EQ(board.read(), validByte(33));
        EXPECT_EQ(bus().transfers().size(), 4U);
        EXPECT_EQ(board.sensor().aucPriCfg[0], 1);
        EXPECT_EQ(board.read(1), failed(HalStatusNotAvail, kStale));

        fitRiser(0x98);
        EXPECT_EQ(board.read(), validByte(42));
        // Temperatures compare as unsigned bytes: 0xF6 is 246 and beats 42.
        bus().add(onRiser(0x98)).set(0x01, {0xF6});
        EXPECT_EQ(board.read(), validByte(0xF6));
        bus().add(onRiser(0x98)).set(0x01, {0xFF});  // blank: the other chip decides
        EXPECT_EQ(board.read(), validByte(32));
        bus().failTransfer(0);
        EXPECT_EQ(board.read(), failed(HalStatusWriteFail));

        fitRiser(0x97);
        EXPECT_EQ(board.read(), failed(HalStatusNotAvail));
        EXPECT_EQ(board.sensor().aucPriCfg[0], 0);
    }
}

TEST(RiserMaximum, AMultiplexedRiserCountsOnlyTheTemperaturesRead) {
    constexpr int kEmpty = -1;
    constexpr int kMute = -2;  // the position is filled, but its temperature chip does not answer
    // 0xFF gives way to a real temperature, so 0x20, 0xFF, 0x22 yields 0x22, but it is returned
    // when nothing else was read.
    const struct {
        int positions[4];
        Reading expected;
    } cases[] = {
        {{0x20, 0x1F, kEmpty, kEmpty}, validByte(0x20)},
        {{kEmpty, kEmpty, 0x25, kEmpty}, validByte(0x25)},
        {{0x20, 0x21, 0x22, 0xF6}, validByte(0xF6)},
        {{0x20, 0xFF, 0x22, kEmpty}, validByte(0x22)},
        {{0xFF, kEmpty, kEmpty, 0xFF}, validByte(0xFF)},
        {{kMute, 0x21, kEmpty, kMute}, validByte(0x21)},
        {{kEmpty, kMute, kEmpty, kEmpty}, failed(HalStatusWriteFail)},
        {{kEmpty, kEmpty, kEmpty, kEmpty}, failed(HalStatusNotAvail, kStale)},
    };
    for (const auto& c : cases) {
        Board board(boards::kVosk, riser().sensor());
        fitRiser(0x9C);
        for (uint8_t port = 1; port <= 4; ++port) {
            const int held = c.positions[port - 1];
            const standin::Path path{{0xE0, 1}, {0xE2, port}, {0xE4, 2}};
            // The chip at 0xA8 marks the position as filled, and the one at 0x98 holds the
            // temperature. A mute position gets the first alone.
            if (held != kEmpty) bus().add({4, 0xA8, path}).set(0x00, {0x70});
            if (held >= 0) bus().add({4, 0x98, path}).set(0x00, {static_cast<uint8_t>(held)});
        }
        EXPECT_EQ(board.read(0, HalStatusReadFail), c.expected) << &c - cases;
        EXPECT_EQ(board.sensor().aucPriCfg[0], c.expected.status == HalStatusValid);
        // The search goes on to channel 4 even if that position is empty.
        EXPECT_EQ(board.address().path, (standin::Path{{0xE0, 1}, {0xE2, 4}, {0xE4, 2}}));
    }
}

TEST(RiserMaximum, ThePresenceProbeNeedsAValidRouteAndAClearStatus) {
    Board board(riser().sensor());
    bus().add({4, 0xA8, {{0xE0, 1}}});
    Hal& hal = board.request().hal;
    hal.ucBusNum = 4;
    hal.ucSlaveAddr = 0xA8;
    EXPECT_EQ(SIVO_CheckSlaveAddressPrience(&hal, 1, &board.route()), 0);
    EXPECT_EQ(SIVO_CheckSlaveAddressPrience(&hal, 4, &board.route()), -1);
    EXPECT_EQ(hal.status_code, HalStatusNotAvail);
    // The same call worked above; now the status left by the failed one stops it, so a caller must
    // clear the status between probes.
    EXPECT_EQ(SIVO_CheckSlaveAddressPrience(&hal, 1, &board.route()), -1);
}

}  // namespace
