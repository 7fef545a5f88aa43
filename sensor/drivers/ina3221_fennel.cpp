// The INA3221 readings of the Fennel board, which do not assume shunts of 0.5 mOhm.
#include <cstring>

#include "sensor/drivers/ina3221.h"
#include "sensor/drivers/ina3221.hpp"
#include "sensor/framework/private_areas.hpp"
#include "sensor/framework/scaling.hpp"

using namespace sivo;
using namespace sivo::ina3221;

namespace {

constexpr uint32_t kMicrovoltsPerCount = 5;  // of a shunt register

// The sum of the shunt registers from channel 1 on, each times its weight.
std::optional<uint32_t> weightedSum(Hal& request, const I2cCfg& route, uint32_t level,
                                    std::initializer_list<uint32_t> weights) {
    uint32_t sum = 0;
    int channel = 1;
    for (const uint32_t weight : weights) {
        const Word shunt = readShunt(request, route, level, channel++);
        if (shunt.outcome.refused()) return std::nullopt;
        sum += weight * zeroIfNegative(shunt.raw);
    }
    return sum;
}

}  // namespace

int SIVO_DEVIna3221VoltRead_Fennel(Hal* pstHal, const I2cCfg* pstI2cCfg, uint32_t uiSwitchLevel,
                                   uint32_t uiDivisor, uint16_t usScale) {
    if (!isDivisor(uiDivisor)) return -1;
    const Word word = readWord(*pstHal, *pstI2cCfg, uiSwitchLevel);
    if (word.outcome.refused()) return -1;

    const uint32_t millivolts = zeroIfNegative(word.raw);
    return leaveByte(*pstHal, usScale * millivolts / 1000 / uiDivisor);
}

int SIVO_DEVIna3221CurrRead_Fennel(Hal* pstHal, const I2cCfg* pstI2cCfg, uint32_t uiSwitchLevel,
                                   uint32_t uiShunt, uint8_t ucDivisor, uint16_t usScale) {
    if (!isDivisor(uiShunt) || !isDivisor(ucDivisor)) return -1;
    const Word word = readWord(*pstHal, *pstI2cCfg, uiSwitchLevel);
    if (word.outcome.refused()) return -1;

    const uint32_t milliamperes = zeroIfNegative(word.raw) * kMicrovoltsPerCount / uiShunt;
    return leaveByte(*pstHal, usScale * milliamperes / 1000 / ucDivisor + 1);
}

int SIVO_DEVIna3221_SYS12VCurr_Read_Fennel(Hal* pstHal, const I2cCfg* pstI2cCfg,
                                           const void* pvPriCfg, uint32_t uiSwitchLevel) {
    Ina3221Sensor factors;
    std::memcpy(&factors, pvPriCfg, sizeof factors);
    if (!isDivisor(factors.mValue)) return -1;

    // Milliamperes per count, as for shunts of 1, 1 and 5 mOhm.
    const auto milliamperes = weightedSum(*pstHal, *pstI2cCfg, uiSwitchLevel, {5, 5, 1});
    if (!milliamperes) return -1;
    const uint32_t scale = lowByte(factors.reValueConverted);
    return leaveByte(*pstHal, *milliamperes * scale / 1000 / factors.mValue + 1);
}

int SIVO_DEVIna3221FanPowerRead_Fennel(Hal* pstHal, const I2cCfg* pstI2cCfg,
                                       uint32_t uiSwitchLevel) {
    constexpr uint32_t kCentiwattsPerStep = 119;

    // Milliwatts per count at 12 V, as for shunts of 5 and 1 mOhm.
    const auto milliwatts = weightedSum(*pstHal, *pstI2cCfg, uiSwitchLevel, {12, 60});
    if (!milliwatts) return -1;
    return leaveByte(*pstHal, *milliwatts / 10 / kCentiwattsPerStep + 1);
}
