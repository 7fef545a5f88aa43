// The monitors on the Morva card: an INA220, MP5023 hot-swap controllers and the card's FPGA.
//
// The firmware says whether the card is fitted, and its bus and first port replace the board
// description's. A reading is one byte: the value divided by the sensor's factors. A failed
// transfer gives -1 with its status; an absent card or another data type -1 with status 5.
#pragma once

#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// VOLT, CURRENT or POWER. The first read with the card fitted writes the firmware's start-up table.
int SIVO_SenIna220Read(Hal* pstHal);
int SIVO_SenMP5023Read(Hal* pstHal);

// A voltage, whatever the data type.
int SIVO_SenFPGAVoltRead(Hal* pstHal);

// The INA220's readings, for a request whose bus, slave and register are set.
int SIVO_DevIna220VoltRead(Hal* pstHal, const I2cCfg* pstI2cCfg, uint32_t uiSwitchLevel);
int SIVO_DevIna220CurrentRead(Hal* pstHal, const I2cCfg* pstI2cCfg, uint32_t uiSwitchLevel);
int SIVO_DevIna220PowerRead(Hal* pstHal, const I2cCfg* pstI2cCfg, uint32_t uiSwitchLevel);

SIVO_END_DECLS
