#include "sensor/drivers/tps53641_pxe.h"

#include <cstdlib>

#include "sensor/drivers/pmbus.hpp"
#include "sensor/drivers/tps53641_regulator.hpp"
#include "sensor/framework/request.hpp"

using namespace sivo;
using namespace sivo::tps53641;

namespace {

// R is taken to be negative, whichever sign "re_value" has.
double exponentFactor(const Tps53641Sensor& settings) {
    double factor = 1;
    for (int digits = std::abs(signExtend(settings.reValue, 4)); digits > 0; --digits) factor *= 10;
    return factor;
}

std::optional<uint8_t> dividedByM(double value, const Tps53641Sensor& settings) {
    if (settings.mValue == 0) return std::nullopt;
    return lowByte(saturate<uint32_t>(value / settings.mValue));
}

std::optional<uint16_t> readWord(const Regulator& regulator) {
    if (regulator.settings().page != kNoPage && !regulator.selectPage()) return std::nullopt;
    return regulator.readCheckedWord(regulator.command());
}

}  // namespace

int SIVO_SenTps53641PxeRead(Hal* pstHal) {
    const SensorCfg* sensor = sensorFor(pstHal);
    if (!sensor) return -1;

    aimAt(*pstHal, *sensor);
    const I2cCfg* route = &sensor->pstDevCfg->stI2cCfg;
    const uint8_t level = route->ucSwitchLevel;
    switch (const uint32_t dataType = sensor->stCommonCfg.uiSensorDataType) {
        case SensorDataTypeVolt:
            return finishReading(*pstHal, SIVO_DevTps53641PxeVoltReading(pstHal, route, level));
        case SensorDataTypeTemp:
            return finishReading(*pstHal, SIVO_DevTps53641PxeTempReading(pstHal, route, level));
        case SensorDataTypeCurrent:
            return finishReading(*pstHal, SIVO_DevTps53641PxeCurrentReading(pstHal, route, level));
        default: return rejectDataType(dataType);
    }
}

int SIVO_DevTps53641PxeVoltReading(Hal* pstHal, const I2cCfg* pstI2cCfg, uint8_t ucSwitchLevel) {
    const auto regulator = Regulator::of(pstHal, pstI2cCfg, ucSwitchLevel);
    if (!regulator) return -1;
    const auto word = readWord(*regulator);
    if (!word) return -1;
    const uint8_t code = lowByte(*word);
    if (code == 0) return 0;  // the rail is off

    const Tps53641Sensor& settings = regulator->settings();
    double value = vidSteps(code) * exponentFactor(settings) / 100;
    switch (settings.vrState) {
        case kVid10mV: break;
        case kVid5mV: value *= 0.5; break;
        default: return rejectFormat(settings.vrState);
    }
    const auto reading = dividedByM(value, settings);
    if (!reading) return -1;
    pstHal->pword[0] = *reading;
    return 0;
}

int SIVO_DevTps53641PxeTempReading(Hal* pstHal, const I2cCfg* pstI2cCfg, uint8_t ucSwitchLevel) {
    const auto regulator = Regulator::of(pstHal, pstI2cCfg, ucSwitchLevel);
    if (!regulator || !regulator->selectPage()) return -1;
    const auto word = regulator->readCheckedWord(regulator->command());
    if (!word) return -1;

    uint16_t degrees = 0;
    SIVO_DevTps53641PxeConvertReading(*word, &degrees);
    storeU16(pstHal->pword, degrees);
    return 0;
}

int SIVO_DevTps53641PxeCurrentReading(Hal* pstHal, const I2cCfg* pstI2cCfg, uint8_t ucSwitchLevel) {
    const auto regulator = Regulator::of(pstHal, pstI2cCfg, ucSwitchLevel);
    if (!regulator) return -1;
    const auto word = readWord(*regulator);
    if (!word) return -1;

    const Tps53641Sensor& settings = regulator->settings();
    return regulator->deliver(
        dividedByM(pmbus::linear11(*word) * exponentFactor(settings), settings));
}

void SIVO_DevTps53641PxeConvertReading(uint16_t usWord, uint16_t* pusResult) {
    constexpr int kMantissaBits = 11;
    uint32_t value = saturate<uint32_t>(pmbus::linear11Unsigned(usWord));
    const int aboveMantissa = kMantissaBits + pmbus::linear11Exponent(usWord);
    if (signExtend(usWord, kMantissaBits) < 0 && aboveMantissa >= 0) value |= ~0U << aboveMantissa;
    *pusResult = lowWord(value);
}
