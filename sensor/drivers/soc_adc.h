// The SoC's own 10-bit converter, which measures board voltages.
#pragma once

#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// Starts the converter with its ordinary setting; 0 on success.
int InitADC(void);

// Measures the converter's offset into g_iADCCompensatingValue. Takes 130 ms.
int SIVO_SenAst2500AdcInit(Hal* pstHal);

// Leaves the raw 16-bit result of "channel_number" and never touches the status. For customer 10,
// channel 15 repeats its first result for as long as the library is loaded.
int SIVO_SenAst2500AdcRead(Hal* pstHal);

SIVO_END_DECLS
