#include "sensor/drivers/tps53641.h"

#include "platform/customer_ids.hpp"
#include "sensor/drivers/tps53641_regulator.hpp"
#include "sensor/drivers/tps53641_temperature.h"
#include "sensor/drivers/tps53641_voltage.h"
#include "sensor/framework/lookup.hpp"
#include "sensor/framework/records.hpp"
#include "sensor/framework/request.hpp"

using namespace sivo;
using namespace sivo::tps53641;

namespace {

// This customer's Alder boards have a sensor for each of these regulators, in the order of
// GetAlderTovraDimmVRTemp's index.
constexpr CustomerId kCustomerWithNamedRegulators = customer::k0F;
constexpr char kNamedRegulators[][14] = {"VR_CPU0_VDDQ0", "VR_CPU0_VDDQ1", "VR_CPU1_VDDQ0",
                                         "VR_CPU1_VDDQ1", "VR_CPU0_VCCIO", "VR_CPU1_VCCIO"};

int readTemperature(Hal* request, const SensorCfg& sensor, BoardId id) {
    const I2cCfg* route = &sensor.pstDevCfg->stI2cCfg;
    const uint8_t level = route->ucSwitchLevel;

    if (id == board::kJura && nameStartsWith(sensor, "DIMM VR")) {
        return GetJuraDimmVRTemp(request, route, level);
    }
    if (id == board::kAlder && TARN_GetCustomerId() == kCustomerWithNamedRegulators) {
        const auto* named = findIf(
            kNamedRegulators, [&](const char* prefix) { return nameStartsWith(sensor, prefix); });
        if (named) {
            return GetAlderTovraDimmVRTemp(request, route, level,
                                           lowByte(named - kNamedRegulators));
        }
    }
    return SIVO_DevTps53641TempReading(request, route, level);
}

}  // namespace

int SIVO_SenTps53641Read(Hal* pstHal) {
    const BoardId id = board::current();
    const SensorCfg* sensor = sensorFor(pstHal);
    if (!sensor) return -1;
    if (board::waitsForApml(id)) return -1;

    aimAt(*pstHal, *sensor);
    I2cCfg* route = &sensor->pstDevCfg->stI2cCfg;
    const uint8_t level = route->ucSwitchLevel;
    int result = 0;
    switch (const uint32_t dataType = sensor->stCommonCfg.uiSensorDataType) {
        case SensorDataTypeTemp: result = readTemperature(pstHal, *sensor, id); break;
        case SensorDataTypeVolt: result = SIVO_DevTps53641VoltReading(pstHal, route, level); break;
        case SensorDataTypeCpuVrTemp:
            result = SIVO_DevTps53641CPUVRTempReading(pstHal, route, level);
            break;
        case SensorDataTypeCpuVoltMerge:
            result = SIVO_DevTps53641VoltReading_CPU_MERGE(pstHal, route, level);
            break;
        case SensorDataTypeDimmVoltMerge:
            result = SIVO_DevTps53641VoltReading_DIMM_MERGE(pstHal, route, level);
            break;
        case SensorDataTypeTempMerge:
            result = SIVO_DevTps53641VRTempReading_MERGE(pstHal, route, level);
            break;
        case SensorDataTypeVoutModeVolt:
            return SIVO_DevTps53641VoltReading_VOUT_Mode(pstHal, route, level);
        default: return rejectDataType(dataType);
    }
    return finishReading(*pstHal, result);
}
