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

// Each fills in 1 when its card is fitted, and gives 0 on success.
int ORLO_DEAMON_getIsMezzExist(uint8_t* fitted);  // the RAID adapter
int TARN_GetMEZZExistStat(uint8_t* fitted);       // the low-profile mezzanine card

// 0 when the low-profile card is to be read as a RAID controller.
int ORLO_DEAMON_exportLPRAIDPresentInfo(void);

// The firmware's own reading of an LSI controller.
extern uint8_t g_SensorIsLSIExist;  // 1 when it has one
extern uint16_t g_SensorLSITemp;    // whole degrees in the low byte

SIVO_END_DECLS
