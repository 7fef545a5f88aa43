// The temperatures that a DPU card publishes in memory shared with the firmware.
#pragma once

#include <stdint.h>

#include "platform/linkage.h"

SIVO_BEGIN_DECLS

enum { DpuTempError = 0xFE, DpuTempAbsent = 0xFF };

// The low byte of the result is the reading point's whole degrees, or one of the two marks.
int SARN_GetSNICTempFromMem(uint8_t point);

SIVO_END_DECLS
