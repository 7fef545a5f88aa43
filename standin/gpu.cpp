#include "standin/gpu.hpp"

#include "standin/reset.hpp"

namespace standin {

Gpus gpus;

static const OnReset onReset([] { gpus = {}; });

}  // namespace standin

using standin::gpus;

uint32_t GPU_GetGpuTotalPower() { return gpus.totalWatts; }
