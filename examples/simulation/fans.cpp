#include "standin/fans.hpp"

#include "examples/simulation/boards.hpp"
#include "standin/i2c_bus.hpp"
#include "standin/soc.hpp"

namespace example {

using standin::fans;

void fitSocAdc(Sensors& sensors) {
    standin::adc.channels[3] = 600;
    sensors.add(0x10, {.unit = "V", .format = DataRecord::kUnsigned16, .m = 2, .r = -2}, 12);
}

void fitFans(Sensors& sensors) {
    // Set before the loop below, which runs over ports 1 to this count.
    fans.count = 6;
    fans.inPlace = 0x3F;

    fans.tachometerCounts[{0, 0}] = 8400;
    sensors.add(0x11, {.unit = "rpm", .m = 120}, 8400);

    fans.rpm[{2, 0}] = 7200;
    sensors.add(0x12, {.unit = "rpm", .m = 120, .entityInstance = 0x62}, 7200);

    fans.percent[{2, 0}] = 45;
    sensors.add(0x13, {.unit = "%", .entityInstance = 2}, 45);

    // Each fan reports the factors 12.5 and 1.286, which make 16.08 W.
    for (uint8_t port = 1; port <= fans.count; ++port) {
        standin::bus()
            .add({8, 0xB2, {{0xE0, 3}, {0xE2, port}}})
            .set(0x19, {0x8D, 0x09})
            .set(0x1A, {0x65, 0x08});
    }
    // Six times 16.08 W is 96.48 W; with m = 2 the host sees steps of 2 W, so raw 48 gives 96.
    sensors.add(0x14, {.unit = "W", .m = 2}, 96);
}

}  // namespace example
