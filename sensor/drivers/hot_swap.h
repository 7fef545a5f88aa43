// PMBus hot-swap controllers of the ADM127x family.
#pragma once

#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// Brings the controller's limits and configuration to the board's values, if the board has any.
// A register that will not take its value is given up; the result is still 0.
int SIVO_DevADM127XInit(Hal* pstHal);

// Leaves a 16-bit reading. TEMP, VOLT, CURRENT and POWER read the sensor's command; STATUS gives
// the offsets of IPMI's Power Supply sensor type, and clears the controller's latched faults.
int SIVO_SenADM127XRead(Hal* pstHal);

// Reads the command in ucReg from the request's bus and slave, in DIRECT format with these
// coefficients. Leaves the value divided by the sensor's factors, and at least 1.
int SIVO_DevADM127XOptionRead(Hal* pstHal, const I2cCfg* pstI2cCfg, uint16_t usM, int32_t iR,
                              uint16_t usB);

SIVO_END_DECLS
