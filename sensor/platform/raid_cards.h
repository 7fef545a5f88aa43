// The temperature of a RAID controller card.
#pragma once

#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// Leaves whole degrees in byte 0: the storage service's value, or else the controller's answer to
// the command in ucReg, at the request's bus and slave. A jump of more than 10 degrees is believed
// only when the sensor's next reading jumps too. A good answer leaves the status alone. Gives 0.
// No pointer may be NULL.
int SIVO_SenRaidTempRead(Hal* pstHal, const I2cCfg* pstI2cCfg);

// The same, except for customer 2: without a RAID adapter or a low-profile RAID card, the
// firmware's own reading of an LSI controller is taken if there is one.
void SIVO_SenRaidLSITempRead(Hal* pstHal, const I2cCfg* pstI2cCfg);

SIVO_END_DECLS
