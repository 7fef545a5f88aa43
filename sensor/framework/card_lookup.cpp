#include "sensor/framework/card_lookup.h"

#include "platform/cards.h"
#include "sensor/framework/log.hpp"

namespace {

const BoardCard* cardAt(const BoardCardInfo* list, uint32_t index) {
    return list && list->pstCards && index < list->uiCount ? &list->pstCards[index] : nullptr;
}

}  // namespace

int SIVO_BPTypeGet(uint32_t ucBpIndex, uint8_t* pucBpPresent, uint8_t* pucBpType) {
    BoardCardInfo* list = nullptr;
    if (!pucBpPresent || !pucBpType || New_GetBPCardInfo(&list) != 0) {
        SIVO_LOG(DiagCritical, "%s %d  Get pcie Info  failed !!!\n", __func__, __LINE__);
        return -1;
    }
    const BoardCard* backplane = cardAt(list, ucBpIndex);
    if (!backplane) {
        SIVO_LOG(DiagCritical, "%s %d DIAG Get Pcie Info  failed !!!\n", __func__, __LINE__);
        return -1;
    }
    *pucBpType = backplane->ucType;
    *pucBpPresent = backplane->ucPresent;
    return 0;
}

int SIVO_RiserTypeGet(RiserTypeRec* pstRiser) {
    BoardCardInfo* list = nullptr;
    const BoardCard* riser =
        New_GetRiserCardInfo(&list) == 0 ? cardAt(list, pstRiser->ucRiserIndex) : nullptr;
    if (!riser) {
        SIVO_LOG(DiagCritical, "%s %d DIAG Get Riser Info  failed !!!\n", __func__, __LINE__);
        return -1;
    }
    SIVO_LOG(DiagCritical, "ucRiserIndex %d type %d\n", pstRiser->ucRiserIndex, riser->ucType);
    pstRiser->ucRiserType = riser->ucType;
    return 0;
}

int CmpFunc(const void* a, const void* b) {
    return static_cast<int>(*static_cast<const uint32_t*>(a) - *static_cast<const uint32_t*>(b));
}
