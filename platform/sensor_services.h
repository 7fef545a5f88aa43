// What the firmware is told about sensors, and readings that it holds itself.
#pragma once

#include <stdint.h>

#include "platform/linkage.h"

SIVO_BEGIN_DECLS

// Takes the z location of a temperature sensor; anything but 0 fails SIVO_Init.
int SIVO_GetLocationData(uint8_t sensorNumber, uint8_t z);

enum { SenGroupZones = 10 };
enum { SenMemberLom = 4, SenMemberExpander = 5 };
enum { SenPresent = 0, SenAbsent = 1, SenPresenceUnknown = 3 };

// Records whether the part behind a sensor is fitted. The result is not used.
int SetSenPresentStatus(uint32_t group, uint32_t member, uint32_t state);

// Fills in the whole degrees of the NVMe drive that the internal name designates; 0 when it has
// one.
int GetTempSensorReadingOfNvmeDisk(const char* internalName, uint8_t* temperature);

SIVO_END_DECLS
