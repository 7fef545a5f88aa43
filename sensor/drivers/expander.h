// The temperature of a backplane's SAS expander. Both readers leave whole degrees in byte 0.
#pragma once

#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// Works out from the firmware's inventory whether there is an expander, and tells the firmware;
// -1 when there is none. A byte above 0x7E is a failed reading.
int SIVO_SenExpanderRead(Hal* pstHal);

// For the backplane at "BP_INDEX"; "not available" when that is absent or has no expander.
int SIVO_SenExpanderTempRead(Hal* pstHal);

SIVO_END_DECLS
