/*
 * Checks the readings of a TMP112 and the wake-up of a chip that is shut down, on a simulated bus.
 * Each test builds a Board from inlet(), fills the chip's registers, runs read() or initSensor()
 * and compares result, status and bus writes. Readings come from register 0x00 and the shutdown
 * bit from register 0x01; both pass through the same buffer, so a failed transfer can leave a byte
 * that belongs to the other.
 */
#include "tests/support/board.hpp"

namespace {

using namespace testing_support;

DeviceXml inlet() {
    return device("TMP112_InletTemp").bus(2).via(0xE0, 1).slave(0x92).sensor().reg(9);
}

// Board 0x62033803 extends the sign: 0xF6 is -10 in two's complement and reads 0xFFF6, while
// 0x62033802 turns the same byte into 0. 0x7F is the largest byte that stays positive.
TEST(Tmp112, OnlyOneBoardReportsTemperaturesBelowZero) {
    const struct {
        BoardId id;
        uint8_t raw;
        uint16_t reading;
    } cases[] = {{0x62033803, 0xF6, 0xFFF6}, {0x62033803, 0x7F, 0x7F}, {0x62033802, 0xF6, 0}};
    for (const auto& c : cases) {
        Board board(c.id, inlet());
        board.chip().set(0x00, {c.raw});
        EXPECT_EQ(board.read(0, HalStatusWriteFail), valid(c.reading));
        EXPECT_EQ(board.info().ucSignedReading, c.reading == 0xFFF6);
    }
}

// The byte that a failed read leaves is an old one: its sign may not make the reading signed.
TEST(Tmp112, AFailedReadLeavesItsOldByteAlone) {
    const struct {
        BoardId id;
        uint8_t left;
    } cases[] = {{0x62033803, 0xF6}, {0x62033803, 0x10}, {0x62033802, 0xF6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Board board(c.id, inlet());
        board.chip().set(0x00, {0x19});
        board.request().readBuffer[0] = c.left;
        bus().failAll();
        EXPECT_EQ(board.read(), (Reading{0, HalStatusWriteFail, c.left}));
        EXPECT_EQ(board.info().ucSignedReading, 0);
    }
}

// Bit 0 of the configuration means shut down, so 0x61 calls for a wake-up and 0x60 does not. The
// write goes to 0x90 on bus 2, not to the sensor's own 0x92. Without an answer it is tried three
// times and logged, and init still returns 0.
TEST(Tmp112, WakesAChipThatIsShutDown) {
    const struct {
        BoardId id;
        uint8_t configuration;
        bool answers;
        size_t attempts;
    } cases[] = {
        {0x01052301, 0x61, true, 1},
        {0x30055004, 0x61, false, 3},
        {0x01052301, 0x60, true, 0},
        {0x03033505, 0x61, true, 0},
    };
    for (const auto& c : cases) {
        Board board(c.id, inlet());
        board.chip().set(0x01, {c.configuration});
        if (c.answers) bus().add({2, 0x90});
        EXPECT_EQ(board.initSensor().result, 0);
        EXPECT_EQ(bus().writes(), Writes(c.attempts, {0x01, 0x04, 0x60, 0xA0}));
        EXPECT_EQ(loggedAt(DiagCritical), c.answers ? Texts{} : Texts{"write TPM Config error \n"});
    }
}

// Whatever the buffer held, a configuration that was not read wakes nothing: here it is the
// reading before, once with the shutdown bit set and once without.
TEST(Tmp112, AConfigurationThatWasNotReadWakesNothing) {
    for (const uint8_t degrees : {0x19, 0x18}) {
        SCOPED_TRACE(degrees);
        Board board(0x01052301, inlet());
        board.chip().set(0x00, {degrees}).set(0x01, {0x61});
        bus().add({2, 0x90});
        EXPECT_EQ(board.read(), valid(degrees));

        // Hits the configuration read, the first transfer of the init that follows.
        bus().failTransfer(0);
        EXPECT_EQ(board.initSensor(), failed(HalStatusWriteFail));
        EXPECT_EQ(bus().writes(), Writes{});
    }
}

}  // namespace
