// What other firmware processes know about the parts in the chassis's temperature zones.
#pragma once

#include <stdint.h>

#include "platform/cards.h"
#include "platform/linkage.h"

SIVO_BEGIN_DECLS

// 1 when the backplane is fitted, 0 when it is not.
extern int32_t g_IsExistFrontBackPanel;
extern int32_t g_IsExistRearBackPanel;

// Row g_ucIndex is this board's. Its bytes from FrontZoneFlagsAt on are 1 when ports 2, 3 and 4 of
// the front zone's multiplexer carry a temperature chip.
enum { HddExchangeRowSize = 72, FrontZoneFlagsAt = 69 };
extern uint8_t g_aucHddNvmeInstanceExchange[][HddExchangeRowSize];
extern uint8_t g_ucIndex;

// The SAS expander; its type is a letter. The library sets ucPresent, and never clears it.
enum { ExpanderTypeN = 'N', ExpanderTypeX = 'X' };
extern BoardCard g_stExpanderInfo;

// The two LAN-on-motherboard cards.
extern BoardCard g_stMlomCardInfo;
extern BoardCard g_stFlomCardInfo;

SIVO_END_DECLS
