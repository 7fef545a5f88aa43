/*
 * Checks conversion of floating point values to integers without overflow, and sign extension of
 * narrow fields.
 */
#include "sensor/framework/numbers.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Fractions are cut towards zero, and NaN becomes 0 instead of an undefined cast.
TEST(Saturate, TruncatesAndStopsAtTheLimits) {
    const struct {
        double value;
        uint32_t asUnsigned;
        int32_t asSigned;
    } cases[] = {
        {28.99, 28, 28},
        {-1.5, 0, -1},
        {3e9, 3'000'000'000, INT32_MAX},
        {1e30, UINT32_MAX, INT32_MAX},
        {-INFINITY, 0, INT32_MIN},
        {NAN, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sivo::saturate<uint32_t>(c.value), c.asUnsigned) << c.value;
        EXPECT_EQ(sivo::saturate<int32_t>(c.value), c.asSigned) << c.value;
    }
}

TEST(SignExtend, LooksAtTheLowBitsOnly) {
    // The low four bits of 0xFE are 14, and 14 - 16 = -2.
    EXPECT_EQ(sivo::signExtend(0xFE, 4), -2);
    EXPECT_EQ(sivo::signExtend(0xF7, 4), 7);
    EXPECT_EQ(sivo::signExtend(0x400, 11), -1024);
}

}  // namespace
