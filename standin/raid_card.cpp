#include "standin/raid_card.hpp"

#include "standin/answer.hpp"
#include "standin/reset.hpp"

HbaRaidCardInfo g_stHBARaidCardInfo;

namespace standin {

RaidCard raidCard;

static const OnReset onReset([] {
    raidCard = {};
    g_stHBARaidCardInfo = {};
});

}  // namespace standin

using standin::raidCard;

int Get_OnBoardRaidCardType() {
    g_stHBARaidCardInfo = raidCard.info;
    return 0;
}

int TARN_GetOnBoardRaidID(uint8_t* id) { return standin::answer(raidCard.onBoardId, id); }
