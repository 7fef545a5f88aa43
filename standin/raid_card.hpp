#pragma once

#include <optional>

#include "platform/raid_card.h"

namespace standin {

// g_stHBARaidCardInfo starts zeroed.
struct RaidCard {
    HbaRaidCardInfo info{};            // what Get_OnBoardRaidCardType fetches
    std::optional<uint8_t> onBoardId;  // an empty value makes the query fail
};

extern RaidCard raidCard;

}  // namespace standin
