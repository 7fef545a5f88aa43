// The firmware's shared card lists, each cut to its own count.
#pragma once

#include <optional>
#include <span>

#include "platform/cards.h"

namespace sivo {

inline std::span<const BoardCard> listedBackplanes() {
    return {g_astBPCardInfo,
            g_iSupprotBPTypeNum > 0 ? static_cast<size_t>(g_iSupprotBPTypeNum) : 0};
}

inline std::span<const BoardCard> currentCards() {
    const CardCfgInfo& info = g_stCurrentCardCfgInfo;
    return {info.pstCards, info.pstCards ? info.uiCount : 0};
}

// What New_GetBPCardInfo or New_GetRiserCardInfo lists; no value when the query fails.
inline std::optional<std::span<const BoardCard>> askCardList(int (*query)(BoardCardInfo**)) {
    BoardCardInfo* list = nullptr;
    if (query(&list) != 0) return std::nullopt;
    if (!list || !list->pstCards) return std::span<const BoardCard>{};
    return std::span<const BoardCard>{list->pstCards, list->uiCount};
}

}  // namespace sivo
