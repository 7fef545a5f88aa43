/*
 * Looks up DPU temperatures by reading point, and gives DpuTempAbsent for a point without an
 * entry.
 */
#include "standin/dpu.hpp"

#include "standin/reset.hpp"

namespace standin {

std::map<uint8_t, int> dpuTemperatures;

static const OnReset onReset([] { dpuTemperatures.clear(); });

}  // namespace standin

int SARN_GetSNICTempFromMem(uint8_t point) {
    const auto found = standin::dpuTemperatures.find(point);
    return found == standin::dpuTemperatures.end() ? DpuTempAbsent : found->second;
}
