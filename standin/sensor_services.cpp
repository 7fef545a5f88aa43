/*
 * Records the sensor locations and presence states that the library reports, and answers NVMe
 * temperature queries from a table that the test fills.
 */
#include "standin/sensor_services.hpp"

#include "standin/answer.hpp"
#include "standin/reset.hpp"

namespace standin {

SensorServices sensorServices;

// Must stay below sensorServices: the constructor assigns to that object at once, and a file's
// statics are constructed from top to bottom.
static const OnReset onReset([] { sensorServices = {}; });

}  // namespace standin

using standin::sensorServices;

// A refused location is recorded too.
int SIVO_GetLocationData(uint8_t sensorNumber, uint8_t z) {
    sensorServices.locations.emplace_back(sensorNumber, z);
    return sensorServices.refusesLocations ? -1 : 0;
}

int SetSenPresentStatus(uint32_t group, uint32_t member, uint32_t state) {
    sensorServices.presence.push_back({group, member, state});
    return 0;
}

int GetTempSensorReadingOfNvmeDisk(const char* internalName, uint8_t* temperature) {
    return standin::answer(sensorServices.nvmeTemperatures, internalName, temperature);
}
