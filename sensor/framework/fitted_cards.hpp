// The firmware's shared card lists, each cut to its own count.
#pragma once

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

}  // namespace sivo
