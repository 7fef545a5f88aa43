// The firmware's GPU services.
#pragma once

#include <stdint.h>

#include "platform/linkage.h"

SIVO_BEGIN_DECLS

// The watts that all GPUs draw together.
uint32_t GPU_GetGpuTotalPower(void);

SIVO_END_DECLS
