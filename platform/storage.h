// The firmware's storage service. Its temperatures are whole degrees.
#pragma once

#include <stdint.h>

#include "platform/linkage.h"

SIVO_BEGIN_DECLS

// Fills in the temperature of the disk sensor with this SensorName; 0 on success.
int GetSensorHDDTempOfStor(const char* sensorName, uint8_t* temperature);

// Fills in the temperature of one drive of "Front NVMe" or "Rear NVMe". The result is not used, so
// for a drive without a temperature it has to leave 127 or more.
int GetOneDiskTempByInternalName_Genernal(uint8_t* temperature, const char* group, int index);

// The highest temperature in bay 0 to 7; 0 or 255 when there is none.
uint8_t GetBayTempInterface(int bay);

SIVO_END_DECLS
