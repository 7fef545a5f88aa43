#include "sensor/drivers/ads7828.h"

#include <algorithm>

#include "sensor/framework/i2c.hpp"
#include "sensor/framework/private_areas.hpp"
#include "sensor/framework/request.hpp"
#include "sensor/framework/sensor_log.hpp"

using namespace sivo;

namespace {

constexpr uint32_t kSamples = 3;
constexpr uint32_t kReferenceMillivolts = 2500;  // the internal reference
constexpr int kResolutionBits = 12;

uint32_t scaledReading(uint32_t conversion, const Ads7828Sensor& scale) {
    const uint32_t millivolts = conversion * kReferenceMillivolts >> kResolutionBits;
    return millivolts * std::max<uint32_t>(scale.reValueConverted, 1) / 1000 /
           std::max<uint32_t>(scale.mValue, 1);
}

Chip converterOf(Hal& request, const SensorCfg& sensor) {
    const Chip chip(request, *sensor.pstDevCfg);
    request.ucReg = 0;
    request.status_code = HalStatusValid;
    logTarget(sensor, request);
    return chip;
}

}  // namespace

int SIVO_SenADS7828Init(Hal* pstHal) {
    const SensorCfg* sensor = sensorFor(pstHal);
    if (!sensor) return -1;

    converterOf(*pstHal, *sensor).readRegister(sensor->stCommonCfg.ucI2cDeviceReg, 2);
    return 0;
}

int SIVO_SenADS7828Read(Hal* pstHal) {
    const SensorCfg* sensor = sensorFor(pstHal);
    if (!sensor) return -1;

    const Chip chip = converterOf(*pstHal, *sensor);

    // The command byte selects the channel and the power mode. A failed sample leaves its status.
    const uint8_t command = sensor->stCommonCfg.ucI2cDeviceReg;
    uint32_t sum = 0;
    for (uint32_t sample = 0; sample < kSamples; ++sample) {
        if (chip.readRegister(command, 2).refused()) return report(*pstHal, HalStatusNotAvail);
        sum += loadU16BigEndian(pstHal->pword);
    }
    const uint32_t reading = scaledReading(sum / kSamples, privateArea<Ads7828Sensor>(*sensor));
    storeU16(pstHal->pword, lowByte(reading));
    return 0;
}
