// The temperatures of a DPU card, from the memory that it shares with the firmware.
#pragma once

#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// Leaves the whole degrees of the reading point that the sensor's entity instance names. Gives -1
// with status 1 when it has no value.
int SIVO_SenSarnTempGet(Hal* pstHal);

SIVO_END_DECLS
