#pragma once

#include "sensor/framework/log.hpp"
#include "sensor/framework/sivo.h"

namespace sivo {

// The detail line that says which chip a sensor is about to be read from.
inline void logTarget(const SensorCfg& sensor, const Hal& request, bool lineEnd = true) {
    SIVO_LOG(DiagDebug,
             lineEnd ? "usSensorNum:%d, bus:%d, slave_addr:%x\n"
                     : "usSensorNum:%d, bus:%d, slave_addr:%x",
             sensor.stCommonCfg.usSensorNum, request.ucBusNum, request.ucSlaveAddr);
}

}  // namespace sivo
