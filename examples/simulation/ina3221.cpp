#include "examples/simulation/boards.hpp"
#include "standin/backplanes.hpp"
#include "standin/board.hpp"
#include "standin/gpu.hpp"
#include "standin/i2c_bus.hpp"

namespace example {

using standin::bus;

void fitIna3221Monitors(Sensors& sensors) {
    // Channel 1 feeds a riser with 12.032 V and 8 A, channel 2 five fans with 5.04 A.
    bus().add({6, 0x84}).set(0x02, {0x2F, 0x00}).set(0x01, {0x03, 0x20}).set(0x03, {0x01, 0xF8});
    sensors.add(0x60, {.unit = "V", .m = 64, .r = -3}, 12.032);
    sensors.add(0x61, {.unit = "A", .m = 32, .r = -2}, 8);
    standin::identity.chassisId = 0xC0;  // six fans, so the sixth is estimated
    sensors.add(0x62, {.unit = "W", .format = DataRecord::kUnsigned16, .m = 2}, 72);
}

void fitGpuAndDiskPower(Sensors& sensors) {
    standin::gpus.totalWatts = 1800;
    sensors.add(0x60, {.unit = "W", .m = 1, .r = 1}, 1800);

    // The disks draw 11 A at 12 V.
    g_bIsBPTypeInitFinishedFlag = 1;
    g_ucHDDPreNum = 12;
    bus().add({6, 0x82}).set(0x01, {0x04, 0x4C});
    sensors.add(0x61, {.unit = "W", .m = 2}, 132);
}

}  // namespace example
