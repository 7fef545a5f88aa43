/*
 * Holds the GPU tables that the firmware reads directly, and answers the power and baseboard
 * queries from gpus. A reset clears both.
 */
#include "standin/gpu.hpp"

#include <algorithm>

#include "standin/reset.hpp"

GpuPowerInfo g_astSingleGpuPowerInfo[GpuNumberMax];
GpuHbmInfo g_astGpuHBMTempInfo[GpuNumberMax];

namespace standin {

Gpus gpus;

static const OnReset onReset([] {
    gpus = {};
    std::ranges::fill(g_astSingleGpuPowerInfo, GpuPowerInfo{});
    std::ranges::fill(g_astGpuHBMTempInfo, GpuHbmInfo{});
});

}  // namespace standin

using standin::gpus;

uint32_t GPU_GetGpuTotalPower() { return gpus.totalWatts; }

// A pair of code and index that is not listed gives -1 and leaves value unwritten.
int GPU_DeltaSensorGet(uint32_t code, uint8_t index, uint8_t* value) {
    const auto found = gpus.baseboard.find({code, index});
    if (found == gpus.baseboard.end()) return -1;
    *value = found->second;
    return 0;
}
