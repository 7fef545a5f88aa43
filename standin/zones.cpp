/*
 * Defines the zone data, clears it at start and on reset, and marks the front zone's ports. Set
 * g_ucIndex before calling fitFrontZoneChips(), since the flags stay in the row it named at that
 * moment.
 */
#include "standin/zones.hpp"

#include <cstring>

#include "standin/reset.hpp"

int32_t g_IsExistFrontBackPanel;
int32_t g_IsExistRearBackPanel;
uint8_t g_aucHddNvmeInstanceExchange[UINT8_MAX + 1][HddExchangeRowSize];
uint8_t g_ucIndex;
BoardCard g_stExpanderInfo;
BoardCard g_stMlomCardInfo;
BoardCard g_stFlomCardInfo;

namespace standin {

static const OnReset onReset([] {
    g_IsExistFrontBackPanel = g_IsExistRearBackPanel = 0;
    std::memset(g_aucHddNvmeInstanceExchange, 0, sizeof g_aucHddNvmeInstanceExchange);
    g_ucIndex = 0;
    g_stExpanderInfo = g_stMlomCardInfo = g_stFlomCardInfo = {};
});

void fitFrontZoneChips(bool port2, bool port3, bool port4) {
    // The table has a row for each uint8_t value, so no g_ucIndex falls outside it.
    uint8_t* flags = &g_aucHddNvmeInstanceExchange[g_ucIndex][FrontZoneFlagsAt];
    flags[0] = port2;
    flags[1] = port3;
    flags[2] = port4;
}

}  // namespace standin
