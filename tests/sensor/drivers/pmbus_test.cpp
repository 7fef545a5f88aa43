// The library does not export these functions, so the test compiles them for itself.
#include "sensor/drivers/pmbus.cpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace sivo::pmbus;
using Bytes = std::vector<uint8_t>;

TEST(PmbusPec, MatchesPublishedValues) {
    EXPECT_EQ(crc8(Bytes{'1', '2', '3', '4', '5', '6', '7', '8', '9'}), 0xF4);
    EXPECT_EQ(crc8(Bytes{0xFF}), 0xF3);
    // The code covers the address byte 0xB4 as well as the command and data.
    EXPECT_EQ(pecOfWrite(0xB4, Bytes{0x06, 0xAB, 0xCD}), 0x5F);
    EXPECT_EQ(pecOfRead(0xB4, 0x06, Bytes{0x26, 0x3A}), 0x66);
}

// The top five bits are a signed exponent: 0xE054 is 84 * 2^-4 = 5.25. In degrees a negative value
// gives 0 and one above 255 keeps its low byte, so 300 gives 44.
TEST(PmbusNumbers, DecodesLinear11) {
    const struct {
        uint16_t word;
        double value;
        double withUnsignedMantissa;
        int degrees;
    } cases[] = {
        {0xE804, 0.5, 0.5, 0},
        {0xE054, 5.25, 5.25, 5},
        {0x0050, 80, 80, 80},
        {0x07EC, -20, 2028, 0},
        {0x0896, 300, 300, 44},
        {0x7BFF, 33'521'664, 33'521'664, 0},
        {0x8400, -0.015625, 0.015625, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(linear11(c.word), c.value) << c.word;
        EXPECT_EQ(linear11Unsigned(c.word), c.withUnsignedMantissa) << c.word;
        EXPECT_EQ(linear11Degrees(c.word), c.degrees) << c.word;
    }
}

// The exponent is the low five bits of the mode, with sign: 0x97 gives -9, and 0x1800 / 512 = 12.
TEST(PmbusNumbers, DecodesTheOutputVoltageByItsMode) {
    EXPECT_EQ(linear16(0x0400, 0x16), 1.0);
    EXPECT_EQ(linear16(0x1800, 0x97), 12.0);
    EXPECT_EQ(linear16(0xFFFF, 0x01), 131'070.0);
}

TEST(PmbusNumbers, DecodesDirectFormat) {
    // (3339 * 10 - 20475) / 8000 = 1.614375, with the coefficients in the order m, b, R.
    EXPECT_FLOAT_EQ(direct(3339, {8000, 20475, -1}), 1.614375F);
    EXPECT_EQ(direct(-129, {2, 0, 1}), -6.0F);
    EXPECT_EQ(direct(1, {1, 0, INT32_MIN}), 2'147'483'648.0F);
}

}  // namespace
