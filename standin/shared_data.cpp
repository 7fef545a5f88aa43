/*
 * Defines the shared tables, clears them at start and on each reset, and serves the card table
 * through its two getters.
 */
#include "standin/shared_data.hpp"

#include <cstddef>
#include <cstring>

#include "standin/reset.hpp"

PcieCardEntry g_astAllPcieCardInfo[standin::kPcieCardRows];
int32_t g_iPcieCardSum;
PcieSpecialCard g_astPcieSpePreInfo;
BmcInfo g_BMCInfo[standin::kBmcInstances];

namespace standin {

bool pcieCardMapAvailable;

static const OnReset onReset([] {
    std::memset(g_astAllPcieCardInfo, 0, sizeof g_astAllPcieCardInfo);
    g_iPcieCardSum = 0;
    pcieCardMapAvailable = true;
    g_astPcieSpePreInfo = {};
    // Nobody writes the large unused head of a record.
    constexpr size_t kHead = offsetof(BmcInfo, astSensor);
    // Clears from astSensor to the end of each instance; anything written ahead of it would
    // survive a reset.
    for (BmcInfo& info : g_BMCInfo) {
        std::memset(reinterpret_cast<uint8_t*>(&info) + kHead, 0, sizeof info - kHead);
    }
});

// Needs g_iPcieCardSum below kPcieCardRows. Sets bPresent alone, so the row's other fields keep
// what they held.
PcieCardEntry& fitPcieCard() {
    PcieCardEntry& card = g_astAllPcieCardInfo[g_iPcieCardSum++];
    card.bPresent = 1;
    return card;
}

}  // namespace standin

PcieCardEntry* GetAllPcieCardInfoMap() {
    return standin::pcieCardMapAvailable ? g_astAllPcieCardInfo : nullptr;
}

int GetPcieCardNum() { return g_iPcieCardSum; }
