#include "examples/simulation/boards.hpp"
#include "standin/pmbus_device.hpp"

namespace example {
namespace {

using standin::addPmbusDevice;
using standin::PmbusDevice;

constexpr uint8_t kBus = 4;
constexpr uint8_t kReadVout = 0x8B;
constexpr uint8_t kReadIout = 0x8C;
constexpr uint8_t kReadTemperature = 0x8D;
constexpr DataRecord kCentivolts{.unit = "V", .r = -2};

// The board's tuning is in place but for one value, which start-up writes and stores.
void fitCpuRegulators(Sensors& sensors) {
    PmbusDevice& core = addPmbusDevice({kBus, 0xB0});
    core.setWord(0xD0, 0x243C).setWord(0xDA, 0x0014).setWord(0x38, 0xD140).setWord(0x39, 0xE800);
    addPmbusDevice({kBus, 0xBC}).set(0xB7, {0x06, 0x80, 0xFF, 0x09, 0x10, 0x53, 0xFF});

    core.setWord({0}, kReadVout, 131);
    sensors.add(0x40, kCentivolts, 1.8);

    // Page 0 of each memory regulator is at 1.2 V, page 1 at 2.5 V.
    core.setWord(kReadTemperature, 58);
    for (const uint8_t slave : {0xB4, 0xB8}) {
        addPmbusDevice({kBus, slave})
            .setWord(kReadTemperature, 44)
            .setWord({0}, kReadVout, 191)
            .setWord({1}, kReadVout, 201);
    }
    sensors.add(0x41, kDegrees, 58);
    sensors.add(0x42, {}, 1);  // all four in range
}

void fitChipsetRegulator(Sensors& sensors) {
    addPmbusDevice({kBus, 0xE8})
        .setWord(kReadVout, 161)
        .setWord(kReadIout, 0xF032)
        .setWord(kReadTemperature, 41);
    sensors.add(0x43, kCentivolts, 1.05);
    sensors.add(0x44, {.unit = "A", .r = -1}, 12.5);
    sensors.add(0x45, kDegrees, 41);
}

}  // namespace

void fitRegulators(Sensors& sensors) {
    fitCpuRegulators(sensors);
    fitChipsetRegulator(sensors);
}

}  // namespace example
