#include "sensor/drivers/expander.h"

#include <algorithm>

#include "platform/board_ids.hpp"
#include "platform/sensor_services.h"
#include "platform/zones.h"
#include "sensor/drivers/emc.hpp"
#include "sensor/framework/card_lookup.h"
#include "sensor/framework/lookup.hpp"
#include "sensor/framework/private_areas.hpp"
#include "sensor/framework/request.hpp"
#include "sensor/framework/sensor_log.hpp"

using namespace sivo;

namespace {

// ---- The expander zone

constexpr uint8_t kTypeNSlave = 0xD8;

// Types of backplane 0 that show that there is an expander, in two families.
constexpr uint8_t kFirstExpanderFamily[] = {0x08, 0x09, 0x43, 0x44, 0x83, 0x92, 0xE8};
constexpr uint8_t kSecondExpanderFamily[] = {0x0A, 0x51, 0x52, 0x53, 0x54, 0x90,
                                             0x91, 0xA6, 0xA7, 0xD9, 0xE9, 0xEA};
constexpr uint8_t kTwoDiodeZoneBackplanes[] = {0x0A, 0xA6, 0xD9, 0xE9, 0xEA};

// Backplane 2 has an expander when it is of this type; one board reaches it through another port.
constexpr uint8_t kThirdBackplaneWithExpander = 0x83;
constexpr uint8_t kThirdBackplanePort = 4;

// Two boards tell by the second of their current cards.
constexpr uint8_t kYarraExpanderCardTypes[] = {0x09, 0x83, 0x92};
constexpr uint32_t kExpanderCardId = 0x53;

void announce(uint32_t state) { SetSenPresentStatus(SenGroupZones, SenMemberExpander, state); }

void markPresent() {
    announce(SenPresent);
    g_stExpanderInfo.ucPresent = 1;
}

bool secondCardHasExpander(BoardId id) {
    const CardCfgInfo& cards = g_stCurrentCardCfgInfo;
    if (cards.uiCount < 2) return false;
    if (id == board::kYarra) {
        return cards.pstCards && contains(kYarraExpanderCardTypes, cards.pstCards[1].ucType);
    }
    return id == board::k60051505 && cards.pstCardIds &&
           cards.pstCardIds[1].uiCardId == kExpanderCardId;
}

// Brings the shared presence flag up to date, and aims request and route at the expander's chip.
void locateExpander(Hal& request, I2cCfg& route) {
    if (g_stExpanderInfo.ucPresent == 1 && g_stExpanderInfo.ucType == ExpanderTypeN) {
        announce(SenPresent);
        request.ucSlaveAddr = kTypeNSlave;
    }

    const BoardId id = board::current();
    const uint8_t backplane = g_astBPCardInfo[0].ucType;
    const bool onThirdBackplane = g_astBPCardInfo[2].ucType == kThirdBackplaneWithExpander;
    if (contains(kFirstExpanderFamily, backplane) || onThirdBackplane) markPresent();
    if (id == board::kUley1304 && onThirdBackplane) route.PortVal[0] = kThirdBackplanePort;
    if (contains(kSecondExpanderFamily, backplane) || g_stExpanderInfo.ucType == ExpanderTypeX) {
        markPresent();
    }
    if (secondCardHasExpander(id)) g_stExpanderInfo.ucPresent = 1;
}

bool isPlausible(const Hal& request) { return request.pword[0] <= emc::kHighestPlausible; }

int readNeedingBothDiodes(const Chip& chip) {
    Hal& request = chip.request();
    uint8_t warmest = 0;
    bool valid = true;
    for (uint8_t reg : {emc::kRegExternal1, emc::kRegExternal2}) {
        const Outcome outcome = emc::readByte(chip, reg);
        if (outcome.refused()) return 0;
        valid = valid && outcome && isPlausible(request);
        if (valid) warmest = std::max(warmest, request.pword[0]);
    }
    request.pword[0] = warmest;
    return report(request, valid ? HalStatusValid : HalStatusReadFail);
}

// ---- The expander of a numbered backplane

constexpr uint8_t kOneDiodeBackplanes[] = {0x08, 0x09, 0x42, 0x43, 0x44, 0x4B, 0x53,
                                           0x83, 0x91, 0x92, 0x9F, 0xE8, 0xFB};
constexpr uint8_t kTwoDiodeBackplanes[] = {0x07, 0x0B, 0xA8, 0xD9, 0xEA};

int readNeedingEitherDiode(const Chip& chip) {
    Hal& request = chip.request();
    std::optional<uint8_t> warmest;
    for (uint8_t reg : {emc::kRegExternal1, emc::kRegExternal2}) {
        const Outcome outcome = emc::readByte(chip, reg);
        if (outcome.refused()) return 0;
        if (outcome) emc::keepWarmest(warmest, request.pword[0]);
    }
    request.pword[0] = warmest.value_or(0);
    return report(request, warmest ? HalStatusValid : HalStatusWriteFail);
}

}  // namespace

int SIVO_SenExpanderRead(Hal* pstHal) {
    const SensorCfg* sensor = sensorFor(pstHal);
    if (!sensor) {
        announce(SenPresenceUnknown);
        return -1;
    }
    const Chip chip = emc::beginReading(*pstHal, *sensor);
    locateExpander(*pstHal, sensor->pstDevCfg->stI2cCfg);

    if (contains(kTwoDiodeZoneBackplanes, g_astBPCardInfo[0].ucType) ||
        g_stExpanderInfo.ucType == ExpanderTypeX) {
        return readNeedingBothDiodes(chip);
    }
    if (g_stExpanderInfo.ucPresent != 1) {
        announce(SenAbsent);
        return emc::rejectAsAbsent(*pstHal);
    }

    logTarget(*sensor, *pstHal);
    if (emc::readByte(chip, sensor->stCommonCfg.ucI2cDeviceReg).refused()) return 0;
    if (isPlausible(*pstHal)) return 0;
    pstHal->pword[0] = 0;
    return report(*pstHal, HalStatusReadFail);
}

int SIVO_SenExpanderTempRead(Hal* pstHal) {
    SensorCfg* sensor = sensorFor(pstHal);
    if (!sensor) return -1;

    SlotSensor& backplane = privateArea<SlotSensor>(*sensor);
    if (SIVO_BPTypeGet(backplane.index, &backplane.present, &backplane.type) != 0) return -1;
    const bool twoDiodes = contains(kTwoDiodeBackplanes, backplane.type);
    const bool hasExpander = twoDiodes || contains(kOneDiodeBackplanes, backplane.type);
    if (backplane.present != 1 || !hasExpander) return report(*pstHal, HalStatusNotAvail);

    const Chip chip = emc::beginReading(*pstHal, *sensor);
    if (twoDiodes) return readNeedingEitherDiode(chip);
    return chip.readRegister(sensor->stCommonCfg.ucI2cDeviceReg).result();
}
