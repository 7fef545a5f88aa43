/*
 * Defines the backplane variables that the firmware shares, and answers the Saxe type query from a
 * table by position. The reset callback clears both.
 */
#include "standin/backplanes.hpp"

#include <algorithm>

#include "standin/reset.hpp"

uint8_t g_bIsBPTypeInitFinishedFlag;
uint8_t g_ucHDDPreNum;
BpI2cCfg g_astBPI2cCfgInfo[BpI2cCfgRows];
BpPcbInfo g_astBPPCBInfo[BpI2cCfgRows];

namespace standin {

std::map<uint32_t, uint8_t> saxeBackplaneTypes;

static const OnReset onReset([] {
    g_bIsBPTypeInitFinishedFlag = 0;
    g_ucHDDPreNum = 0;
    std::ranges::fill(g_astBPI2cCfgInfo, BpI2cCfg{});
    std::ranges::fill(g_astBPPCBInfo, BpPcbInfo{});
    saxeBackplaneTypes.clear();
});

}  // namespace standin

// Gives 0 on success; an unlisted position gives 0xFF and leaves info untouched.
uint8_t GetSaxeBackPlaneInfo(uint32_t index, SaxeBackPlaneInfo* info) {
    const auto backplane = standin::saxeBackplaneTypes.find(index);
    if (backplane == standin::saxeBackplaneTypes.end()) return 0xFF;
    info->ucType = backplane->second;
    return 0;
}
