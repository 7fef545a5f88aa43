#include "sensor/drivers/hot_swap.h"

#include <algorithm>

#include "sensor/drivers/pmbus.hpp"
#include "sensor/drivers/pmbus_transfer.hpp"
#include "sensor/drivers/supply_status.hpp"
#include "sensor/framework/i2c.hpp"
#include "sensor/framework/request.hpp"
#include "sensor/framework/scaling.hpp"

using namespace sivo;
using namespace sivo::supply;

namespace {

constexpr Condition kIoutConditions[] = {
    {PsuIoutFault, 0x80, kFailure},
    {PsuIoutWarning, 0x20, kPredictiveFailure},
};
constexpr Condition kInputConditions[] = {
    {PsuInputFault, 0x90, kInputLost},
    {PsuInputWarning, 0x61, kPredictiveFailure},
};
constexpr StatusGroup kIoutGroup{kIoutSummary, pmbus::kStatusIout, kIoutConditions};
constexpr StatusGroup kInputGroup{kInputSummary, pmbus::kStatusInput, kInputConditions};

int readStatus(Hal& request, const I2cCfg& route, uint8_t index) {
    if (index >= PsuIndexCount) {
        SIVO_LOG(DiagDebug, "HSC status sensor err ps index %d", index);
        return -1;
    }

    const PecRead revision = readByteWithPec(request, pmbus::kRevision);
    if (!revision) {
        psu_fault_info[index] = {};
        SIVO_LOG(DiagWarning, "PMBus (%02x) get PMBUS_REVISION Failed", request.ucSlaveAddr);
        return -1;
    }
    const PecRead statusWord = readWordWithPec(request, pmbus::kStatusWord);
    if (!statusWord) return -1;

    StatusWalk walk(request, psu_fault_info[index], revision.byte(), statusWord.word);
    if (!walk.visit(kIoutGroup) || !walk.visit(kInputGroup) || !walk.visit(kTemperatureGroup)) {
        return -1;
    }
    if (!clearFaults(request, route)) return -1;
    return leaveWord(request, walk.reading());
}

int measure(Hal& request, const I2cCfg& route, const HscCoefficient& coefficient) {
    return SIVO_DevADM127XOptionRead(&request, &route, lowWord(coefficient.m), coefficient.R,
                                     lowWord(coefficient.b));
}

int fromSignAndMagnitude(uint16_t word) {
    const int magnitude = word & 0x7FFF;
    return magnitude == word ? magnitude : -magnitude;
}

}  // namespace

int SIVO_SenADM127XRead(Hal* pstHal) {
    if (!hasRequest(pstHal, noRequestIn(__func__))) return -1;
    const HscCoefficients* coefficients = GetHscCoefficients();
    if (!coefficients) return -1;
    const SensorCfg* sensor = sensorAt(*pstHal, badIndexIn(__func__));
    if (!sensor) return -1;

    const SensorCommonCfg& common = sensor->stCommonCfg;
    const I2cCfg& route = sensor->pstDevCfg->stI2cCfg;
    aimAt(*pstHal, route);
    pstHal->ucReg = common.ucI2cDeviceReg;

    switch (common.uiSensorDataType) {
        case SensorDataTypeTemp: return measure(*pstHal, route, coefficients->stTemp);
        case SensorDataTypeVolt: return measure(*pstHal, route, coefficients->stVolt);
        case SensorDataTypeCurrent: return measure(*pstHal, route, coefficients->stCurrent);
        case SensorDataTypePower: return measure(*pstHal, route, coefficients->stPower);
        case SensorDataTypeStatus:
            return readStatus(*pstHal, route, lowByte(common.usSensorInstance));
        default:
            SIVO_LOG(DiagCritical, "Unsupport ucDataType:%d\n", common.uiSensorDataType);
            return -1;
    }
}

int SIVO_DevADM127XOptionRead(Hal* pstHal, const I2cCfg* pstI2cCfg, uint16_t usM, int32_t iR,
                              uint16_t usB) {
    if (!pstI2cCfg || usM == 0) return -1;
    const std::optional<uint16_t> word = readWithoutPec(*pstHal, *pstI2cCfg, pstHal->ucReg, 2);
    if (!word || !hasFactorM(*pstHal, __func__)) return -1;

    const SensorInfo& info = *pstHal->pstSensorInfo;
    const float value = pmbus::direct(fromSignAndMagnitude(*word), {.m = usM, .b = usB, .r = iR});
    const uint16_t units = truncatedWord(dividedByExponent(value, info));
    const uint16_t reading =
        truncatedWord(static_cast<float>(units) / static_cast<float>(info.M_LSB));
    return leaveWord(*pstHal, std::max<uint16_t>(reading, 1));
}
