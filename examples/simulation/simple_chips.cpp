/*
 * Puts simple temperature chips and one voltage input on bus 1, and adds the value each must read.
 */
#include "examples/simulation/boards.hpp"
#include "standin/i2c_bus.hpp"

namespace example {

using standin::bus;

void fitSimpleChips(Sensors& sensors) {
    // The first byte is whole degrees and the second the fraction: 0x1880 is 24.5, of which the
    // 8-bit record keeps 24.
    bus().add({1, 0x90}).set(0x00, {0x18, 0x80});
    sensors.add(0x01, kDegrees, 24);

    // 0xFB is -5 as a signed byte.
    bus().add({1, 0x92, {{0xE0, 4}}}).set(0x00, {0xFB, 0x00});
    sensors.add(0x02, kDegrees, -5);

    sensors.add(0x03, kDegrees, std::nullopt);  // described, but not fitted

    bus().add({1, 0x98, {{0xE0, 2}, {0xE2, 1}}}).set(0x01, {47});
    sensors.add(0x04, kDegrees, 47);

    bus().add({1, 0x9A}).set(0x00, {38});
    sensors.add(0x05, kDegrees, 38);

    bus().add({1, 0x9C}).set(0x01, {52});
    sensors.add(0x06, kDegrees, 52);

    bus().add({1, 0x30}).set(0x01, {61});
    sensors.add(0x07, kDegrees, 61);

    // 1.65 V at the pin, behind a divider that halves the rail.
    bus().add({1, 0x94}).set(0x8C, {0x0A, 0x90});
    // Twice 1.65 V is 3.3 V, which is raw 165 * 20 * 10^-3.
    sensors.add(0x08, {.unit = "V", .m = 20, .r = -3}, 3.3);
}

void fitGpuServerInlet(Sensors& sensors) {
    bus().add({1, 0x90}).set(0x00, {0x16, 0x00});
    sensors.add(0x01, kDegrees, 22);
}

}  // namespace example
