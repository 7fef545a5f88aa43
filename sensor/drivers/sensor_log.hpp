#pragma once

#include "sensor/framework/log.hpp"
#include "sensor/framework/records.hpp"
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

}  // namespace sivo
