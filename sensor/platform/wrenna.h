// The Wrenna card, a PCIe card that measures a voltage and a current.
#pragma once

#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// Leaves a 16-bit reading, divided by M, for the data types "VOLT" and "WRENNA_AN". The latter
// takes 24 ms, writes ucLimitByte and sets or clears the card's alarm. Clear the status first.
int SIVO_WRENNA_SenRead(Hal* pstHal);

// Fills in the median of three current samples from the request's bus. Gives 0, or -1 and the
// value 0 when a transfer fails or the status was not 0.
int SIVO_WRENNA_CurrentRead(Hal* pstHal, const I2cCfg* pstI2cCfg, uint8_t ucSwitchLevel,
                            uint32_t* puiImon);

SIVO_END_DECLS
