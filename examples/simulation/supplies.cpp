/*
 * Fits PMBus devices on bus 3, with register values in several number formats: words with a 5-bit
 * exponent above an 11-bit mantissa, a voltage scaled by its mode register, a current with
 * coefficients, and a voltage code. The three helpers use different addresses, so their order is
 * free.
 */
#include "standin/supplies.hpp"

#include "examples/simulation/boards.hpp"
#include "standin/pmbus_device.hpp"

namespace example {
namespace {

using standin::addPmbusDevice;

constexpr DataRecord kStatusBits{.format = DataRecord::kUnsigned16};
constexpr double kPresent = 1;

void fitPowerSupplies(Sensors& sensors) {
    standin::supplies.oemIds = {{0, 1}, {1, 1}};
    auto& supply = addPmbusDevice({3, 0xB0});

    supply.set(0x98, {0x22});
    sensors.add(0x30, kStatusBits, kPresent);
    supply.setWord(0x8D, 0xF852);  // 82 * 2^-1
    sensors.add(0x31, kDegrees, 41);
    supply.setWord(0x88, 0xF9C8);  // 456 * 2^-1
    sensors.add(0x32, {.unit = "V", .m = 120, .r = -2}, 228);
    // The exponent comes from the mode register: the low five bits of 0x17 are -9 in two's
    // complement.
    supply.set(0x20, {0x17}).setWord(0x8B, 0x1800);  // 6144 * 2^-9
    sensors.add(0x33, {.unit = "V", .m = 6, .r = -2}, 12);
    supply.setWord(0x8C, 0xF07A);  // 122 * 2^-2
    sensors.add(0x34, {.unit = "A", .m = 50, .r = -2}, 30.5);
    // Under the name PSU1_IN_Power it would be averaged, and need twenty readings to get there.
    supply.setWord(0x97, 0x0190);
    sensors.add(0x35, {.unit = "W", .m = 4}, 400);
    supply.setWord(0x90, 0x1BE8);  // 1000 * 2^3
    sensors.add(0x36, {.unit = "rpm", .m = 100}, 8000);

    addPmbusDevice({3, 0xB2}).setWord(0x8D, 44);
    sensors.add(0x37, kDegrees, 44);
}

void fitHotSwapController(Sensors& sensors) {
    standin::supplies.hotSwapCoefficients.emplace().stCurrent = {.m = 800, .b = 20475, .R = -1};
    // The current is (Y * 10^-R - b) / m: (4448 * 10 - 20475) / 800 is 30.006, so 30 A.
    addPmbusDevice({3, 0x20}).set(0x98, {0x22}).setWord(0x8C, 4448);
    sensors.add(0x38, kStatusBits, kPresent);
    sensors.add(0x39, {.unit = "A"}, 30);
}

void fitMp2949(Sensors& sensors) {
    // The temperature is on page 0 and the voltage on page 1. Code 131 is 0.25 V plus 130 steps of
    // 5 mV, which makes 0.9 V.
    addPmbusDevice({3, 0x40}).set({0}, 0x8D, {58}).set({1}, 0x8B, {131});
    sensors.add(0x3A, kDegrees, 58);
    sensors.add(0x3B, {.unit = "V", .r = -2}, 0.9);
}

}  // namespace

void fitSupplies(Sensors& sensors) {
    fitPowerSupplies(sensors);
    fitHotSwapController(sensors);
    fitMp2949(sensors);
}

}  // namespace example
