#include "examples/simulation/boards.hpp"
#include "standin/jbods.hpp"
#include "standin/storage.hpp"

namespace example {

void fitDisks(Sensors& sensors) {
    standin::storage.diskSensors["Front Disks"] = 41;
    sensors.add(0xB0, kDegrees, 41);

    standin::storage.bays[1] = 38;
    sensors.add(0xB1, kDegrees, 38);
}

// The sensor type, the entity and the instance choose among the values of enclosure number 2.
void fitEnclosure(Sensors& sensors) {
    // The voltage is a word in millivolts: 12060 is 12.06 V, which the host gets from raw 201 as
    // 201 * 6 * 10^-2.
    standin::jbods.attach(0, 2)
        .setByte(JbodTemperature1At, 29)
        .setWord(JbodVoltage1At, 12060)
        .setWord(JbodFanSpeedAt + 2 * JbodFanStride, 9000);

    sensors.add(0xB2, {.unit = "C", .sensorType = 1, .entityId = 0xD4, .entityInstance = 1}, 29);
    sensors.add(
        0xB3,
        {.unit = "V", .m = 6, .r = -2, .sensorType = 2, .entityId = 0xD6, .entityInstance = 1},
        12.06);
    sensors.add(
        0xB4, {.unit = "rpm", .m = 120, .sensorType = 4, .entityId = 0xD1, .entityInstance = 0x14},
        9000);
}

}  // namespace example
