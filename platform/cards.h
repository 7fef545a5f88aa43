// The firmware's inventory of backplanes and risers.
#pragma once

#include <stdint.h>

#include "platform/linkage.h"

SIVO_BEGIN_DECLS

typedef struct BoardCard {
    uint8_t ucUnused0;
    uint8_t ucPresent;  // 1 when fitted
    uint8_t ucType;
    uint8_t ucUnused3;
} BoardCard;

typedef struct BoardCardInfo {
    uint32_t uiUnused;
    uint32_t uiCount;
    BoardCard* pstCards;
} BoardCardInfo;

// Each points *list at a list that stays the firmware's; 0 on success.
int New_GetBPCardInfo(BoardCardInfo** list);
int New_GetRiserCardInfo(BoardCardInfo** list);

// Each fills in the id of the card in one riser position; 0 on success.
int TARN_GetRiser1ID(uint8_t* id);
int TARN_GetRiser2ID(uint8_t* id);
int TARN_GetRiser3ID(uint8_t* id);
int TARN_GetTovraRiserId(uint32_t riserIndex, uint8_t* id);

// Fills in the id of the card in each riser position. The result is not used.
enum { RiserPositions = 6 };
int TARN_GetRiserID(uint8_t ids[RiserPositions]);

// The backplanes by position; g_iSupprotBPTypeNum of them are in use.
extern BoardCard g_astBPCardInfo[];
extern int32_t g_iSupprotBPTypeNum;

typedef struct BoardCardId {
    uint32_t uiUnused;
    uint32_t uiCardId;
} BoardCardId;

// The cards fitted now. Any of the three lists may be NULL.
typedef struct CardCfgInfo {
    uint8_t ucValid;   // 1 once the firmware has filled the record
    uint32_t uiCount;  // of both pstCards and pstCardIds
    BoardCard* pstCards;
    BoardCardId* pstCardIds;
    uint32_t uiRiserCount;
    BoardCard* pstRisers;
} CardCfgInfo;

extern CardCfgInfo g_stCurrentCardCfgInfo;

SIVO_END_DECLS
