// The INA3221, a three-channel current and bus-voltage monitor.
#pragma once

#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// Reads the register in byte 0 of the write buffer from the request's bus and slave, and leaves
// the bus voltage in steps of 64 mV. -1 for a level above 3.
int SIVO_DEVIna3221VoltRead(Hal* pstHal, const I2cCfg* pstI2cCfg, uint32_t uiSwitchLevel);

SIVO_END_DECLS
