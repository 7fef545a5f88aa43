#pragma once

#include <optional>

#include "platform/raid_card.h"

namespace standin {

// An empty value makes its query fail. The shared variables start zeroed.
struct RaidCard {
    HbaRaidCardInfo info{};  // what Get_OnBoardRaidCardType fetches
    std::optional<uint8_t> onBoardId;
    std::optional<uint8_t> adapterFitted = 0;
    std::optional<uint8_t> lowProfileCardFitted = 0;
    bool lowProfileCardIsRaid = false;
};

extern RaidCard raidCard;

}  // namespace standin
