#include "standin/processors.hpp"

#include "examples/simulation/boards.hpp"
#include "standin/apml.hpp"
#include "standin/gpu.hpp"
#include "standin/peci.hpp"
#include "standin/pmbus_device.hpp"

namespace example {

using standin::bus;

void fitIntelProcessors(Sensors& sensors) {
    constexpr int kDimmTemperatures = 14;
    constexpr int kTemperatureTarget = 16;

    auto& first = standin::peci.processors[0x30];
    first.packageConfig[{kTemperatureTarget, 0}] = {{0, 0, 100, 0}};
    // The temperature is relative to the target, in 1/64 degree: 30 below 100 is 70, and sensor
    // 0x71 reports the bare -30.
    first.temperature = -30 * 64;
    sensors.add(0x70, kDegrees, 70);
    sensors.add(0x71, kDegrees, -30);

    auto& second = standin::peci.processors[0x31];
    // Copied before the DIMM temperatures are added below, so the second processor gets the target
    // of 100 but no DIMMs.
    second.packageConfig = first.packageConfig;
    second.temperature = -36 * 64;
    sensors.add(0x72, kDegrees, 64);

    first.packageConfig[{kDimmTemperatures, 0}] = {{40, 45, 38, 0}};
    sensors.add(0x73, kDegrees, 45);

    ausCPUPower[0] = 204;
    sensors.add(0x74, {.unit = "W", .format = DataRecord::kUnsigned16, .m = 2}, 204);
}

void fitAmdProcessors(Sensors& sensors) {
    bus().add({7, 0x98}).set(0x01, {61});
    bus().add({7, 0x9A}).set(0x01, {66});
    sensors.add(0x70, kDegrees, 66);

    // The word counts sixteenths of a degree: 0x0250 is 592, and 592 / 16 is 37.
    bus().add({7, 0x30, {{0xE0, 4}}}).set(0x05, {0x02, 0x50});  // 37 degrees
    bus().add({7, 0x34, {{0xE0, 5}}}).set(0x05, {0x02, 0xA0});  // 42 degrees
    sensors.add(0x71, kDegrees, 42);

    standin::apml.processors[0] = {.packageMilliwatts = 150'000, .memoryMilliwatts = 14'000};
    standin::apml.processors[1] = {.packageMilliwatts = 135'000, .memoryMilliwatts = 12'000};
    sensors.add(0x72, {.unit = "W", .format = DataRecord::kUnsigned16, .entityInstance = 0x10},
                285);

    for (const uint8_t regulator : {0xE0, 0xE4, 0xE8, 0xEC, 0x8A, 0x8E, 0x92, 0x96}) {
        standin::addPmbusDevice({0, regulator}).setWord(0x96, 12);
    }
    // Eight regulators at 12 W each, less the 14 W and 12 W of memory power set above, leave 70 W.
    sensors.add(0x73, {.unit = "W", .format = DataRecord::kUnsigned16}, 8 * 12 - 14 - 12);
}

void fitGpuReadings(Sensors& sensors) {
    // The two bytes are low byte first: 0x012C is 300 W.
    g_astSingleGpuPowerInfo[6] = {0, {0x2C, 0x01}, 1};
    sensors.add(0x74, {.unit = "W", .m = 2}, 300);

    g_astGpuHBMTempInfo[6] = {0, 80, 58, 1};
    g_astGpuHBMTempInfo[7] = {0, 80, 63, 1};
    sensors.add(0x75, kDegrees, 63);

    standin::gpus.baseboard[{GpuDeltaGpu, 7}] = 55;
    sensors.add(0x76, kDegrees, 55);
}

}  // namespace example
