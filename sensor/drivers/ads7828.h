// The ADS7828, an eight-channel 12-bit ADC.
#pragma once

#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// Makes one conversion, whose result is not used.
int SIVO_SenADS7828Init(Hal* pstHal);

// Leaves the low byte of the rail's millivolts divided by "m_value".
int SIVO_SenADS7828Read(Hal* pstHal);

SIVO_END_DECLS
