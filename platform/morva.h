// The firmware's start-up values for the monitors on the Morva card, which g_astPcieSpePreInfo
// describes.
#pragma once

#include <stdint.h>

#include "platform/linkage.h"

SIVO_BEGIN_DECLS

typedef struct MorvaWrite {
    uint8_t ucSlaveAddr;
    uint8_t aucFrame[3];  // sent as it stands: a register and two data bytes
} MorvaWrite;

extern MorvaWrite g_astMorvaINA220DataMap[];
extern uint32_t g_uiMorvaINA220DataMapNum;
extern MorvaWrite g_astMorvaMP5023DataMap[];
extern uint32_t g_uiMorvaMP5023DataMapNum;

// The library sets each to 1 once it has tried to write that table, whatever came of it, and never
// clears it.
extern uint8_t g_bInitINA220Flag;
extern uint8_t g_bInitMP5023Flag;

SIVO_END_DECLS
