// What the firmware knows of the board's RAID card.
#pragma once

#include <stdint.h>

#include "platform/linkage.h"

SIVO_BEGIN_DECLS

enum { HbaRaidNotFetched = 0, HbaRaidTypeKnown = 1 };

typedef struct HbaRaidCardInfo {
    uint8_t ucState;    // unless it is HbaRaidTypeKnown, only TARN_GetOnBoardRaidID names the card
    uint8_t ucPresent;  // must be 1 for that id to count
    uint8_t ucType;
} HbaRaidCardInfo;

extern HbaRaidCardInfo g_stHBARaidCardInfo;

// Fetches g_stHBARaidCardInfo. The result is not used.
int Get_OnBoardRaidCardType(void);

// Fills in the id of the on-board RAID card; 0 on success.
int TARN_GetOnBoardRaidID(uint8_t* id);

SIVO_END_DECLS
