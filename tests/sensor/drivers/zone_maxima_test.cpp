#include "sensor/drivers/zone_maxima.h"

#include "standin/cards.hpp"
#include "standin/cpld.hpp"
#include "tests/support/board.hpp"

namespace {

using namespace testing_support;
using standin::Address;
using standin::cards;

TEST(ZoneMaxima, TakeTheHighestOfTheBoardsRegisters) {
    // Each extra register has its own value, so the result tells which one was compared: 45 is
    // 0x01, 42 is 0x23 and 43 is 0x98. Board 0x01031304 has 50 in its own register, which beats
    // 45. Board 0x60010101 has no zone here, and the 20 stays in the buffer beside the error.
    const struct {
        BoardId id;
        const char* dataType;
        uint8_t own;
        Reading reading;
    } cases[] = {
        {0, "KOVA_OUT_TEMP", 20, valid(42)},
        {0, "KOVA_OUT_TEMP", 0x90, valid(0x90)},
        {0x01031104, "PSU_ZONE_MAX_Temp", 20, valid(45)},
        {0x01031304, "PSU_ZONE_MAX_Temp", 50, valid(50)},
        {0x02033404, "PSU_ZONE_MAX_Temp", 20, valid(43)},
        {0x01030103, "PSU_ZONE_MAX_Temp", 20, valid(42)},
        {0x60010101, "PSU_ZONE_MAX_Temp", 20, failed(HalStatusNotAvail, 20)},
        {0x03033505, "Riser_MAX_ZONE_Temp", 20, valid(45)},
    };
    for (const auto& c : cases) {
        Board board(c.id, device("EMC1414").slave(0x98).sensor(c.dataType).reg(0x2A));
        board.chip().set(0x2A, {c.own}).set(0x01, {45}).set(0x23, {42}).set(0x98, {43});
        EXPECT_EQ(board.read(), c.reading) << c.dataType;

        // The maximum must not be formed from the remaining registers when a transfer fails.
        bus().failTransfer(0);
        EXPECT_NE(board.read().status, HalStatusValid);
    }
}

// A register that reads all ones holds no temperature, unless none of them holds one.
TEST(ZoneMaxima, ABlankRegisterTakesNoPart) {
    // A plain maximum would return 0xFF for 0x28 and 0xFF, so blanks are dropped first and 0x28
    // wins. When nothing is left, 0xFF is returned and the status is still valid.
    const struct {
        BoardId id;
        const char* dataType;
        uint8_t own, at01, at23;
        uint8_t reading;
    } cases[] = {
        {0, "KOVA_OUT_TEMP", 0x28, 0x00, 0xFF, 0x28},
        {0, "KOVA_OUT_TEMP", 0xFF, 0x00, 0x28, 0x28},
        {0, "KOVA_OUT_TEMP", 0xFF, 0x00, 0xFF, 0xFF},
        {0x01031304, "PSU_ZONE_MAX_Temp", 0x28, 0xFF, 0x00, 0x28},
        {0x01030303, "PSU_ZONE_MAX_Temp", 0xFF, 0x00, 0x2C, 0x2C},
        {0x03033505, "Riser_MAX_ZONE_Temp", 0x28, 0xFF, 0x2C, 0x2C},
        {0x03033505, "Riser_MAX_ZONE_Temp", 0xFF, 0x2C, 0xFF, 0x2C},
        {0x03033505, "Riser_MAX_ZONE_Temp", 0xFF, 0xFF, 0xFF, 0xFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Board board(c.id, device("EMC1414").slave(0x98).sensor(c.dataType).reg(0x2A));
        board.chip().set(0x2A, {c.own}).set(0x01, {c.at01}).set(0x23, {c.at23});
        EXPECT_EQ(board.read(), valid(c.reading));
    }
}

// The full route passes two switches; the shortened one stops after 0xE4.
DeviceXml riserZone() {
    return device("EMC1414").bus(2).via(0xE4, 1).via(0xE6, 7).slave(0x98).sensor(
        "Riser_MAX_ZONE_Temp");
}

TEST(RiserZone, BoardZoneAndRiserDecideTheRoute) {
    // Each place where the chip could be holds a temperature of its own.
    const Reading full = valid(31), shorter = valid(32), bus4 = valid(34), bus5 = valid(35),
                  upper = valid(36), noChip = failed(HalStatusNotAvail, kStale);
    // On 0x60051303 and 0x60051505 zones 1 and 3 follow riser 0, zones 4 and 6 riser 1, and type 5
    // drops the last switch. Thus zone 3 with risers 2 and 5 keeps the full route. A riser type
    // that is needed but missing rejects the request, as does a zone the board does not have.
    const struct {
        BoardId id;
        uint8_t zone;
        std::optional<uint8_t> riser0, riser1;
        Reading reading;
        uint8_t singleUpperZone = 0;
    } cases[] = {
        {0x01051104, 1, 13, {}, shorter},     {0x01051104, 2, 3, {}, full},
        {0x01051104, 2, {}, 4, rejected()},   {0x01051104, 3, 4, {}, full},
        {0x01051104, 5, 4, 4, rejected()},

        {0x60051303, 1, 5, 2, shorter},       {0x60051303, 3, 2, 5, full},
        {0x60051505, 4, 5, 8, full},          {0x60051505, 6, 1, 5, shorter},
        {0x60051505, 6, 1, {}, rejected()},   {0x60051303, 1, 23, 0, full},
        {0x60051303, 0, 1, 1, rejected()},    {0x60051303, 12, 1, 1, rejected()},

        {0x01051304, 2, 23, 0, noChip},       {0x01051304, 3, 23, 0, bus4},
        {0x02053404, 4, 0, 23, noChip},       {0x60050102, 6, 0, 23, bus5},

        {0x01051304, 7, {}, {}, full},        {0x01051304, 7, {}, {}, rejected(), 1},
        {0x01051304, 8, {}, {}, upper, 1},    {0x01051304, 10, {}, {}, rejected(), 1},
        {0x01051304, 11, 23, 23, full, 1},    {0x60050102, 11, 1, 1, full},
        {0x60050102, 11, {}, 23, rejected()},
    };
    for (const auto& c : cases) {
        Board board(c.id, riserZone());
        board.info().EntityInstance = c.zone;
        cards.tovraRiserIds = {c.riser0, c.riser1};
        // With this value at 1, board 0x01051304 refuses zones 7 and 10 and reads zone 8 from bus
        // 6; at 0, zone 7 uses the described route.
        standin::cpld::set(0x0509, c.singleUpperZone);
        board.chip().set(0x00, {31});
        bus().add({2, 0x98, {{0xE4, 1}}}).set(0x00, {32});
        bus().add({4, 0x98}).set(0x00, {34});
        bus().add({5, 0x98}).set(0x00, {35});
        bus().add({6, 0x98, {{0xE0, 2}, {0xE2, 3}}}).set(0x00, {36});

        // The second call starts from the route that the first one left.
        for (int call = 0; call < 2; ++call) {
            EXPECT_EQ(board.read(), c.reading) << std::hex << c.id << " zone " << +c.zone;
        }
    }
}

// Zone 1 with riser type 5 asks for one switch fewer, and at level 0 there is none to take away.
// The read must stop before the bus.
TEST(RiserZone, ARouteWithoutMultiplexersCannotBeShortened) {
    for (BoardId id : {0x01051104, 0x60051303}) {
        Board board(id, riserZone().level(0));
        board.info().EntityInstance = 1;
        cards.tovraRiserIds[0] = 5;
        EXPECT_EQ(board.read(), failed(HalStatusNotAvail));
        EXPECT_TRUE(bus().transfers().empty());
        EXPECT_EQ(loggedAt(DiagCritical), Texts{});  // the route itself is not in error
    }
}

// The four chips are fitted one by one with 0x7B to 0x7E, and each read returns the newest because
// it is the highest. Chips that do not answer are tolerated as long as one does.
TEST(RiserZone, TheFourGpuBackupZoneNeedsOnePlausibleAnswer) {
    const std::pair<Address, uint8_t> chips[] = {{{4, 0x98}, 0x01},
                                                 {{9, 0x98, {{0xE0, 4}}}, 0x00},
                                                 {{5, 0x98}, 0x01},
                                                 {{9, 0x98, {{0xE0, 6}}}, 0x00}};
    Board board(0x60050102, riserZone());
    board.info().EntityInstance = 11;
    cards.tovraRiserIds = {1, 23};
    EXPECT_EQ(board.read(), failed(HalStatusReadFail, 0));

    uint8_t degrees = 0x7B;
    for (const auto& [address, reg] : chips) {
        bus().add(address).set(reg, {degrees});
        EXPECT_EQ(board.read(), valid(degrees++));
    }
    // 0x7F is too high to be believed, and being the maximum it fails the whole read, although the
    // other three chips still hold plausible values.
    bus().add({4, 0x98}).set(0x01, {0x7F});
    EXPECT_EQ(board.read(), failed(HalStatusReadFail, 0));
    bus().add({4, 0x98}).set(0x01, {0xFF});  // blank: the others decide
    EXPECT_EQ(board.read(), valid(0x7E));
    for (const auto& [address, reg] : chips) bus().add(address).set(reg, {0xFF});
    EXPECT_EQ(board.read(), failed(HalStatusReadFail, 0));
}

TEST(RiserZone, TheRouteAdjustmentChecksItsPointers) {
    standin::identity.boardId = 0x01051304;
    Hal request{};
    I2cCfg route{};
    // The last pointer is null, so the call must warn and return before it writes a bus number
    // into the route.
    SpecialRiserZoneTemp(3, 0, 23, &request, &route, nullptr);
    EXPECT_TRUE(loggedPrefix(DiagWarning, "In pointer pstHal:"));
    EXPECT_EQ(route.ucBusNum, 0);
}

}  // namespace
