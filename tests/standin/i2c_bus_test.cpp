/*
 * Checks the simulated I2C bus that the sensor tests stand on: a chip answers only on its own
 * multiplexer path, a failed transfer leaves the caller's buffer alone, and two threads can share
 * the bus.
 */
#include <thread>

#include "tests/support/board.hpp"

namespace {

using namespace testing_support;

int readByte(const I2cMsgHdr& header, uint8_t reg, uint8_t* answer) {
    return I2C_MsgHndlr(&header, &reg, 1, answer, 1, I2cOpWriteRead, 0, "test", 0);
}

constexpr I2cMsgHdr kPort1{2, 0x90, 1, {0xE0}, {1}, {}};
constexpr I2cMsgHdr kPort2{2, 0x90, 1, {0xE0}, {2}, {}};

TEST(SimulatedBus, FindsAChipByItsPathAndWritesOnlyWhatSucceeded) {
    bus().add({2, 0x90, {{0xE0, 1}}}).set(0, {1, 2});
    Bytes answer = {9, 9};
    EXPECT_EQ(readByte(kPort2, 0, answer.data()), -1);
    // The multiplexer was switched even though no chip answered behind it.
    EXPECT_EQ(bus().openPath(2), (standin::Path{{0xE0, 2}}));
    bus().failTransfer(0);
    EXPECT_EQ(readByte(kPort1, 0, answer.data()), -1);
    EXPECT_EQ(answer, (Bytes{9, 9}));
    EXPECT_EQ(readByte(kPort1, 0, answer.data()), 0);
    EXPECT_EQ(answer, (Bytes{1, 9}));
}

TEST(SimulatedBus, KeepsTheTransfersOfTwoThreadsApart) {
    bus().add({2, 0x90, {{0xE0, 1}}}).set(1, {1}).set(2, {2});
    // Each thread reads a register that holds its own number, so an answer meant for the other
    // thread is noticed.
    const auto readMany = [](uint8_t reg) {
        for (int i = 0; i < 2000; ++i) {
            uint8_t answer = 0;
            readByte(kPort1, reg, &answer);
            ASSERT_EQ(answer, reg);
        }
    };
    std::thread other(readMany, 1);
    readMany(2);
    other.join();
    EXPECT_EQ(bus().transfers().size(), 4000U);
}

}  // namespace
