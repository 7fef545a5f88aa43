// Log lines that several drivers write in the same words.
#pragma once

#include "sensor/framework/log.hpp"
#include "sensor/framework/records.hpp"
#include "sensor/framework/request.hpp"
#include "sensor/framework/sivo.h"

namespace sivo {

// The detail line that says which chip a sensor is about to be read from.
inline void logTarget(const SensorCfg& sensor, const Hal& request, bool lineEnd = true) {
    SIVO_LOG(DiagDebug,
             lineEnd ? "usSensorNum:%d, bus:%d, slave_addr:%x\n"
                     : "usSensorNum:%d, bus:%d, slave_addr:%x",
             sensor.stCommonCfg.usSensorNum, request.ucBusNum, request.ucSlaveAddr);
}

// The detail line that says which device an initialisation is about to set up.
inline void logDeviceInit(const Hal& request, const char* operation) {
    SIVO_LOG(DiagDebug, "%s device init uiTblIndex:%d\n", operation,
             request.uiTblIndex - g_iTotalSens);
}

// For a driver that has no reading of the sensor's data type.
inline void logUnsupportedType(uint32_t dataType) {
    SIVO_LOG(DiagCritical, "unsupport ucSensorType:%d\n", dataType);
}

// Ends the reading of a sensor whose slot is 0, since slots count from 1. Gives 0.
inline int reportNoSlot(Hal& request, const SensorCfg& sensor) {
    SIVO_LOG(DiagCritical, "Invalid SensorNum %d\n", sensor.stCommonCfg.usSensorNum);
    return report(request, HalStatusReadFail);
}

}  // namespace sivo
