/*
 * Holds the supply state that the library reaches through globals and through functions backed by
 * supplies. A reset clears both together, so that no fault, status word or power-off flag carries
 * over.
 */
#include "standin/supplies.hpp"

#include <algorithm>

#include "standin/reset.hpp"

PsuTypeInfo g_astPsuTypeInfo[PsuIndexCount];
PsuFaultInfo psu_fault_info[PsuIndexCount];
uint16_t g_ausPsu_Statusword_Pre[PsuIndexCount];
uint16_t g_ausPsu_Statusword_Lock[PsuIndexCount];
uint8_t g_bIsPsuRevisionMatch;

namespace standin {

Supplies supplies;

static const OnReset onReset([] {
    supplies = {};
    std::ranges::fill(g_astPsuTypeInfo, PsuTypeInfo{});
    std::ranges::fill(psu_fault_info, PsuFaultInfo{});
    std::ranges::fill(g_ausPsu_Statusword_Pre, 0);
    std::ranges::fill(g_ausPsu_Statusword_Lock, 0);
    g_bIsPsuRevisionMatch = 0;
});

}  // namespace standin

using standin::supplies;

int PSU_GetOEMID(uint8_t psuIndex, uint8_t* oemId) {
    const auto found = supplies.oemIds.find(psuIndex);
    // An unlisted supply leaves *oemId as it was.
    if (found == supplies.oemIds.end()) return -1;
    *oemId = found->second;
    return 0;
}

int GetPowerOffFlag() { return supplies.powerOffFlag; }
void SetPowerOffFlag(int flag) { supplies.powerOffFlag = flag; }

// Points into supplies, so the result is void once hotSwapCoefficients is cleared or reset() runs.
const HscCoefficients* GetHscCoefficients() {
    return supplies.hotSwapCoefficients ? &*supplies.hotSwapCoefficients : nullptr;
}
