// The temperature zones of a PCIe riser. The riser's type says which chips it carries.
#pragma once

#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// Finds the zone that the sensor's internal name stands for. Gives 0 whether or not the riser has
// it, and -1 when the riser's type cannot be learnt; a read then tries again.
int SIVO_SenRiserInit(Hal* pstHal);

// Leaves the zone's whole degrees in byte 0. Never clears the status. On the Vosk boards it is
// SIVO_SenIlexRiserRead.
int SIVO_SenRiserRead(Hal* pstHal);

// Leaves the highest of the riser's temperatures, compared unsigned, in byte 0.
int SIVO_SenIlexRiserRead(Hal* pstHal);

// Reads register 0 of the request's slave. Gives 0 when the status is 0 afterwards, so the caller
// clears it first, and else -1. No pointer may be NULL.
int SIVO_CheckSlaveAddressPrience(Hal* pstHal, uint8_t ucSwitchLevel, const I2cCfg* pstI2cCfg);

SIVO_END_DECLS
