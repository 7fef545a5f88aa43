// Fans: the SoC's tachometers, the fan-control service and the fans' own microcontrollers.
// All readings are 16 bits wide.
#pragma once

#include "platform/i2c.h"
#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// Connects the first "fan_sensor_cnt" tachometer inputs.
int SIVO_DevTachInit(Hal* pstHal);

// These three pass on what a service of the firmware says, and never touch the status.
int SIVO_SenFanRead(Hal* pstHal);              // a tachometer's count, divided by M
int SIVO_SenFanSpeedRPMRead(Hal* pstHal);      // the rpm of rotor EntityInstance, divided by M
int SIVO_SenFanSpeedPrecentRead(Hal* pstHal);  // its duty in percent

// The sum, over the fans in place, of the product of two values that each reports, divided by M.
// A fan that does not answer is left out; when none answers, the status says so. Clears bytes 2 and
// 3 of the read buffer as well.
int SIVO_SenCedarAMDMcuFanRead(Hal* pstHal);

// The way to each fan's microcontroller.
enum { McuFanCount = 10 };
extern I2cMsgHdr g_astMcuFanI2cHdr[McuFanCount];

SIVO_END_DECLS
