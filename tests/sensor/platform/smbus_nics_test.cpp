/*
 * Checks the readings of network cards over SMBus: a temperature fetched through a bridge chip,
 * MAC addresses picked up along the way, and a plain temperature register. The cards sit behind a
 * multiplexer of their own, which adds a step to the route, so several tests watch what happens
 * when the route has no room left.
 */
#include "sensor/platform/smbus_nics.h"

#include "standin/cards.hpp"
#include "standin/inventory.hpp"
#include "standin/pcie_card_services.hpp"
#include "tests/sensor/platform/pcie_support.hpp"

namespace {

using namespace testing_support;

standin::Address behindCardMultiplexer(uint8_t port, uint8_t slave) {
    return {5, slave, {{0xE0, 3}, {0xE2, port}}};
}

// The last two answer bytes form a word, low byte first, in 64ths of a degree. For 0xF5C0 the
// inverted word is 0x0A3F, which divided by 64 gives 40, and 100 - 40 = 60. An inverted value of
// 255 still passes and wraps to 0x65; 0xBFC0 gives 256 and is refused.
TEST(SmbusNics, ThePeciBridgeGivesAHundredMinusTheMargin) {
    const struct {
        Bytes answer;
        Reading reading;
        Texts log = {};
    } cases[] = {
        {{4, 0xFC, 0, 0xC0, 0xF5}, valid(60)},  // -41 degrees, whose complement is 40
        {{3, 0x03, 1, 0xFF, 0xFF}, valid(100)},
        {{4, 0, 0, 0x00, 0xC0}, valid(0x65)},
        {{4, 2, 0, 0xC0, 0xF5}, failed(1, kStale), {"Invalid data."}},
        {{4, 0, 1, 0xC0, 0xF5}, failed(1, kStale), {"Invalid data."}},
        {{4, 0, 0, 0xC0, 0x75}, failed(1, kStale), {"Invalid Temperature sensing data."}},
        {{4, 0, 0, 0xC0, 0xBF}, failed(1, kStale), {"Is an illegal value"}},
    };
    for (const auto& c : cases) {
        Board board(cardSensor());
        fitCard(14);
        bus().add(behindCardMultiplexer(5, 0x98));
        bus().add(behindCardMultiplexer(5, 0x96)).set(0x40, c.answer);
        EXPECT_EQ(board.read(0, HalStatusNotAvail), c.reading);
        EXPECT_EQ(loggedAt(DiagWarning), c.log);
        EXPECT_EQ(bus().writes(), (Writes{{0x62, 0x05, 0x00, 0x30, 0x01, 0x02, 0x01}}));
    }
}

TEST(SmbusNics, ASilentBridgeFailsTheReadingAndAFullRouteIsNotTried) {
    Board board(cardSensor());
    fitCard(14);
    EXPECT_EQ(board.read(0, HalStatusNotAvail), failed(HalStatusReadFail, kStale));
    bus().add(behindCardMultiplexer(5, 0x98));
    EXPECT_EQ(board.read(0, HalStatusNotAvail), failed(HalStatusReadFail, kStale));
    // The log shows 7-bit addresses: 0x98 is 0x4c and 0x96 is 0x4b. The second read got past 0x98
    // and failed at the bridge.
    EXPECT_EQ(loggedAt(DiagWarning), (Texts{"failed to write slave address 0x4c!",
                                            "failed to write slave address 0x4b!"}));
    bus().clearTransfers();
    board.route().ucSwitchLevel = 3;
    board.read();
    I2cMsgHdr header{};
    EXPECT_EQ(GetSpecialNICMacAddress(3, &header), -1);
    EXPECT_EQ(header.ucSlaveAddr, 0);
    EXPECT_TRUE(bus().transfers().empty());
}

TEST(SmbusNics, TheBridgeIsNotTriedWhenTheRouteIsFullBeforeOrAfterTheBoardsRules) {
    // The Vosk riser lengthens the route to three levels; Alder's special slot shortens it to one.
    for (const auto& [id, before, after] :
         {std::tuple{boards::kVosk, 2, 3}, {boards::kAlder, 3, 1}}) {
        // One board starts with a full route and the other ends with one, so a length check on
        // just one side of the board's rules would let one of them through.
        Board board(id, cardSensor().level(before).with("pcie_slot_index", 4));
        standin::cards.risers = std::vector(5, standin::fitted(0x9C));
        standin::cards.tovraRiserIds[0] = 0x17;
        fitCard(14);
        g_astAllPcieCardInfo[0].ucPcieSlot = 3;
        EXPECT_EQ(board.read(), failed(HalStatusReadFail, kStale));
        EXPECT_EQ(board.route().ucSwitchLevel, after);
        EXPECT_TRUE(bus().transfers().empty());
    }
}

TEST(SmbusNics, MacAddressesArePublishedOnceAsSoonAsTheCardAnswers) {
    Board board(cardSensor());
    fitCard(14);
    board.read();
    EXPECT_EQ(standin::inventory.portChanges, 0);

    // The address at offset 24 lands in entry 3, which fits a spacing of eight bytes with six
    // used. The 0xEE filler would show up if the offset were wrong.
    Bytes answer{0x02, 0x11, 0x22, 0x33, 0x44, 0x5A};
    answer.resize(24, 0xEE);
    answer.insert(answer.end(), {0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F});
    bus().add(behindCardMultiplexer(1, 0xCC)).set(0xC0, answer);
    board.read();
    board.read();
    EXPECT_STREQ(g_astNICMacAdress[0].szMac, "02:11:22:33:44:5A");
    EXPECT_STREQ(g_astNICMacAdress[3].szMac, "0A:0B:0C:0D:0E:0F");
    EXPECT_EQ(standin::inventory.portChanges, 1);
}

TEST(SmbusNics, TheN10gSensorIsBelievedUpTo126Degrees) {
    Board board(cardSensor());
    fitCard(16);
    EXPECT_EQ(board.read(), failed(HalStatusReadFail, kStale));
    // Successive reads return 126 and then 127. The refused value is not stored, so the buffer
    // keeps 0x7E.
    bus().add(onCard(0x92)).setSeries(0, {{0x7E}, {0x7F}});
    EXPECT_EQ(board.read(0, HalStatusReadFail), validByte(0x7E));
    EXPECT_EQ(board.read(), failed(HalStatusReadFail, 0x7E));
    EXPECT_EQ(loggedAt(DiagWarning),
              (Texts{"failed to read date from slave address 0x92!", "actul temp is not normal!"}));
}

}  // namespace
