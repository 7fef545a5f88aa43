/*
 * Answers the firmware's RAID card queries from the values in raidCard, and defines the shared
 * variables that a reset zeroes.
 */
#include "standin/raid_card.hpp"

#include "standin/answer.hpp"
#include "standin/reset.hpp"

HbaRaidCardInfo g_stHBARaidCardInfo;
uint8_t g_SensorIsLSIExist;
uint16_t g_SensorLSITemp;

namespace standin {

RaidCard raidCard;

static const OnReset onReset([] {
    raidCard = {};
    g_stHBARaidCardInfo = {};
    g_SensorIsLSIExist = 0;
    g_SensorLSITemp = 0;
});

}  // namespace standin

using standin::raidCard;

int Get_OnBoardRaidCardType() {
    // The result travels through the shared variable, not the return value. A change to
    // raidCard.info is therefore not seen there until this is called again.
    g_stHBARaidCardInfo = raidCard.info;
    return 0;
}

int TARN_GetOnBoardRaidID(uint8_t* id) { return standin::answer(raidCard.onBoardId, id); }

int ORLO_DEAMON_getIsMezzExist(uint8_t* fitted) {
    return standin::answer(raidCard.adapterFitted, fitted);
}

int TARN_GetMEZZExistStat(uint8_t* fitted) {
    return standin::answer(raidCard.lowProfileCardFitted, fitted);
}

int ORLO_DEAMON_exportLPRAIDPresentInfo() { return raidCard.lowProfileCardIsRaid ? 0 : -1; }
