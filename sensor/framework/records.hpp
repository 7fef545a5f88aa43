// The device and sensor records, which live from SIVO_Init to SIVO_Exit.
#pragma once

#include <cstdlib>
#include <span>

#include "sensor/framework/lookup.hpp"
#include "sensor/framework/sivo.h"

namespace sivo {

extern int g_iTotalSens;
extern int g_iTotalDevs;
extern SensorCfg* g_pstSenCfgTbl;
extern DevCfg* g_pstDevCfgTbl;

inline std::span<SensorCfg> sensorRecords() {
    return {g_pstSenCfgTbl, static_cast<size_t>(g_iTotalSens)};
}
inline std::span<DevCfg> deviceRecords() {
    return {g_pstDevCfgTbl, static_cast<size_t>(g_iTotalDevs)};
}

// These two look at the sensor's internal name.
inline bool isNamed(const SensorCfg& sensor, const char* name) {
    return equals(sensor.stCommonCfg.szSensorInternalName, name);
}
inline bool nameStartsWith(const SensorCfg& sensor, const char* prefix) {
    return startsWith(sensor.stCommonCfg.szSensorInternalName, prefix);
}

// Allocates zeroed records. For a count of 0 calloc may give null, which is no failure.
template <typename Record>
[[nodiscard]] bool allocate(Record*& records, int count) {
    records = static_cast<Record*>(std::calloc(count, sizeof(Record)));
    return records != nullptr || count == 0;
}

}  // namespace sivo
