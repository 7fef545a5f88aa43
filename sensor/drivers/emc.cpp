#include "sensor/drivers/emc.hpp"

#include <algorithm>

#include "sensor/framework/request.hpp"

namespace sivo::emc {

Chip beginReading(Hal& request, const SensorCfg& sensor) {
    request.status_code = HalStatusValid;
    return prepareByteRead(request, sensor, sensor.stCommonCfg.ucI2cDeviceReg);
}

Outcome readByte(const Chip& chip, uint8_t reg, int line) {
    return chip.showRefusal(chip.readRegister(reg, 1, line));
}

int rejectAsAbsent(Hal& request) {
    request.pword[0] = kNoTemperature;
    return reject(request, HalStatusNotAvail);
}

bool Warmest::read(uint8_t reg) {
    Hal& request = chip_.request();
    request.status_code = HalStatusValid;
    const Outcome outcome = readByte(chip_, reg);
    if (outcome && request.pword[0] != kNoTemperature) keepHighest(degrees_, request.pword[0]);
    return !outcome.refused();
}

bool Warmest::publish() const {
    if (!degrees_) return false;
    chip_.request().pword[0] = *degrees_;
    chip_.request().status_code = HalStatusValid;
    return true;
}

}  // namespace sivo::emc
