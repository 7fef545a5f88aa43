/*
 * Exchanges raw byte frames with a simulated PMBus chip and compares its answers and stored
 * values; a read first writes the command byte, then fills a buffer of the length asked for.
 */
#include "standin/pmbus_device.hpp"

#include <gtest/gtest.h>

namespace {

using standin::Bytes;
using standin::PmbusDevice;

Bytes read(PmbusDevice& chip, uint8_t command, size_t length) {
    Bytes answer(length);
    return chip.write(Bytes{command}) && chip.read(answer) ? answer : Bytes{};
}

// The frames B4 06 B5 26 3A 66 and B4 06 AB CD 5F are published examples of the SMBus PEC.
TEST(SimulatedPmbusDevice, SendsAndChecksThePec) {
    PmbusDevice chip(0xB4);
    // Low byte first, 0x3A26 goes out as 26 3A; the PEC is spoiled for one read.
    chip.setWord(0x06, 0x3A26).spoilPec(0x06, 1);
    EXPECT_NE(read(chip, 0x06, 3).at(2), 0x66);
    EXPECT_EQ(read(chip, 0x06, 3), (Bytes{0x26, 0x3A, 0x66}));

    EXPECT_FALSE(chip.write(Bytes{0x06, 0xAB, 0xCD, 0x60}));
    // An ignored write still succeeds, so get() is what shows that the old word stayed.
    chip.ignoreWrites(0x06, 1);
    EXPECT_TRUE(chip.write(Bytes{0x06, 0xAB, 0xCD, 0x5F}));
    EXPECT_EQ(chip.get(0x06), (Bytes{0x26, 0x3A}));
    EXPECT_TRUE(chip.write(Bytes{0x06, 0xAB, 0xCD, 0x5F}));
    EXPECT_EQ(chip.get(0x06), (Bytes{0xAB, 0xCD}));
}

TEST(SimulatedPmbusDevice, KeepsPagesAndPhasesApart) {
    PmbusDevice chip(0xC0);
    chip.setWord(0x39, 1).setWord({1}, 0x39, 2);
    EXPECT_EQ(read(chip, 0x39, 2), (Bytes{1, 0}));
    chip.write(Bytes{0x00, 1});
    chip.write(Bytes{0x04, 3});
    EXPECT_EQ(read(chip, 0x39, 2), (Bytes{2, 0}));
    // Page 1 and phase 3 are selected here, so phase 2 still answers with the page's 2.
    chip.write(Bytes{0x39, 7, 0});
    EXPECT_EQ(chip.get({1, 3}, 0x39), (Bytes{7, 0}));
    EXPECT_EQ(chip.get({1, 2}, 0x39), (Bytes{2, 0}));
}

}  // namespace
