#include "sensor/drivers/emc.hpp"

#include <algorithm>

#include "sensor/framework/request.hpp"

namespace sivo::emc {

Chip beginReading(Hal& request, const SensorCfg& sensor) {
    request.status_code = HalStatusValid;
    request.ucReg = 0;
    request.pucWriteBuf[0] = sensor.stCommonCfg.ucI2cDeviceReg;
    request.uiWriteLen = 1;
    request.uiReadLen = 1;
    return {request, *sensor.pstDevCfg};
}

Outcome readByte(const Chip& chip, uint8_t reg, int line) {
    const Outcome outcome = chip.readRegister(reg, 1, line);
    if (outcome.refused()) chip.request().status_code = HalStatusNotAvail;
    return outcome;
}

int rejectAsAbsent(Hal& request) {
    request.pword[0] = kNoTemperature;
    return reject(request, HalStatusNotAvail);
}

bool Warmest::read(uint8_t reg) {
    Hal& request = chip_.request();
    request.status_code = HalStatusValid;
    const Outcome outcome = readByte(chip_, reg);
    if (outcome && request.pword[0] != kNoTemperature) {
        degrees_ = std::max(degrees_.value_or(0), request.pword[0]);
    }
    return !outcome.refused();
}

bool Warmest::publish() const {
    if (!degrees_) return false;
    chip_.request().pword[0] = *degrees_;
    chip_.request().status_code = HalStatusValid;
    return true;
}

}  // namespace sivo::emc
