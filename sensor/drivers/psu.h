// PMBus power supplies. Every reading is left as 16 bits.
#pragma once

#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// Reads TEMP, VOLT, CURRENT, POWER, STATUS, FAN or PSU_MAX_TEMP. A supply that does not answer
// gives -1 and no failure status, so the result must be looked at.
int SIVO_SenPSURead(Hal* pstHal);

// Each of these three reads from the request's bus and slave, and gives 0 or -1.

// Whole degrees from the command in ucReg, or as the supply's maker wants them read.
int SIVO_DevPSUTempRead(Hal* pstHal, I2cCfg* pstI2cCfg);
// The input voltage, in steps of 1.2 V. A PEC mismatch gives 0 with its status and no reading.
int SIVO_DevPMBusVinRead(Hal* pstHal, I2cCfg* pstI2cCfg);
// The output voltage, in hundredths of a volt divided by M. ucReg names VOUT_MODE.
int SIVO_DevPMBusVoutRead(Hal* pstHal, I2cCfg* pstI2cCfg);

// The whole degrees of a LINEAR11 word: 0 below zero, the low 8 bits above 255.
uint8_t SIVO_CalculationDevPMBusTemp(uint16_t usWord);

// Leaves the sum of the supplies' averaged input power, in watts divided by M, without touching a
// bus. Gives -1 when M is 0.
int Read_AMD_TotalPower(Hal* pstHal);

// 1 for the power channels that are a supply's input (0, 2, ... 10), else 0.
int CheckIsPsuPowerInSensor(int iChannel);

SIVO_END_DECLS
