// The MP2949, a multi-phase voltage regulator controller.
#pragma once

#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// Reads the sensor's register on its "page_number" and leaves one byte: whole degrees for TEMP,
// hundredths of a volt for VOLT.
int SIVO_SenMP2949Read(Hal* pstHal);

SIVO_END_DECLS
