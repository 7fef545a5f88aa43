#include "sensor/drivers/emc_zones.h"

#include <algorithm>

#include "platform/board_ids.hpp"
#include "platform/sensor_services.h"
#include "platform/zones.h"
#include "sensor/drivers/emc.hpp"
#include "sensor/drivers/emc_init.h"
#include "sensor/drivers/emc_temperature.h"
#include "sensor/framework/lookup.hpp"
#include "sensor/framework/request.hpp"
#include "sensor/framework/sensor_log.hpp"

using namespace sivo;

namespace {

constexpr uint8_t kFrontZonePorts[] = {2, 3, 4};
constexpr uint8_t kTwoDiodeFrontBackplanes[] = {0x07, 0x0A, 0x0B, 0x53, 0x54, 0x90,
                                                0x91, 0xA6, 0xA8, 0xD9, 0xE9, 0xEA};

// The first row whose card has the type says what differs from the board description.
struct LomChip {
    const BoardCard* card;
    uint8_t type;
    std::optional<uint8_t> slave;
    std::optional<uint8_t> reg;
};

constexpr LomChip kLomChips[] = {
    {&g_stMlomCardInfo, 0x5F, std::nullopt, emc::kRegInternal},
    {&g_stMlomCardInfo, 0x60, std::nullopt, emc::kRegInternal},
    {&g_stMlomCardInfo, 0xDA, 0xD8, std::nullopt},
    {&g_stFlomCardInfo, 0x69, 0x3E, emc::kRegExternal1},
    {&g_stFlomCardInfo, 0x6A, 0xD8, emc::kRegExternal2},
    {&g_stMlomCardInfo, 0x6B, 0xD8, emc::kRegExternal2},
};

constexpr int kPcieZonePorts = 3;

int readFrontPorts(const Chip& chip, I2cCfg& route, uint8_t reg) {
    const uint8_t* hasChip = &g_aucHddNvmeInstanceExchange[g_ucIndex][FrontZoneFlagsAt];
    emc::Warmest warmest(chip);
    bool anyChip = false;
    bool routeValid = true;
    for (size_t i = 0; i < std::size(kFrontZonePorts) && routeValid; ++i) {
        if (hasChip[i] != 1) continue;
        anyChip = true;
        route.PortVal[0] = kFrontZonePorts[i];
        routeValid = warmest.read(reg);
    }
    route.PortVal[0] = kFrontZonePorts[0];
    if (!routeValid || warmest.publish()) return 0;

    chip.request().pword[0] = 0;
    return report(chip.request(), anyChip ? HalStatusReadFail : HalStatusValid);
}

int readFrontChip(const Chip& chip, uint8_t reg) {
    const bool twoDiodes = contains(kTwoDiodeFrontBackplanes, g_astBPCardInfo[0].ucType) ||
                           g_stExpanderInfo.ucType == ExpanderTypeX;
    emc::Warmest warmest(chip);
    if (warmest.read(reg) && twoDiodes && warmest.read(emc::kRegExternal2)) warmest.publish();
    return 0;
}

}  // namespace

int SIVO_SenEMC1414FrontHDDZoneRead(Hal* pstHal) {
    const SensorCfg* sensor = sensorFor(pstHal);
    if (!sensor) return -1;

    const Chip chip = emc::beginReading(*pstHal, *sensor);
    const bool fitted = g_astBPCardInfo[0].ucPresent == 1 || g_IsExistFrontBackPanel == 1;
    if (!fitted && board::current() != board::kElgin) return emc::rejectAsAbsent(*pstHal);

    const uint8_t reg = sensor->stCommonCfg.ucI2cDeviceReg;
    if (g_IsExistFrontBackPanel == 0) return readFrontChip(chip, reg);
    return readFrontPorts(chip, sensor->pstDevCfg->stI2cCfg, reg);
}

int SIVO_SenInletTempRead(Hal* pstHal) {
    SensorCfg* sensor = sensorFor(pstHal);
    if (!sensor) return -1;

    const Chip chip = emc::beginReading(*pstHal, *sensor);
    uint8_t& reg = sensor->stCommonCfg.ucI2cDeviceReg;
    reg = g_isQuarrInlet ? emc::kRegExternal3 : emc::kRegExternal2;
    pstHal->pword[1] = 0;
    emc::readByte(chip, reg);
    return 0;
}

int SIVO_SenEMC1414LomRead(Hal* pstHal) {
    const SensorCfg* sensor = sensorFor(pstHal);
    if (!sensor) {
        SetSenPresentStatus(SenGroupZones, SenMemberLom, SenPresenceUnknown);
        return -1;
    }
    const Chip chip = emc::beginReading(*pstHal, *sensor);
    logTarget(*sensor, *pstHal);

    uint8_t reg = sensor->stCommonCfg.ucI2cDeviceReg;
    const auto isFitted = [](const LomChip& row) { return row.card->ucType == row.type; };
    if (const LomChip* lom = findIf(kLomChips, isFitted)) {
        pstHal->ucSlaveAddr = lom->slave.value_or(pstHal->ucSlaveAddr);
        reg = lom->reg.value_or(reg);
    }
    emc::readByte(chip, reg);
    return 0;
}

int SIVO_SenPCIeZoneRead_TovraHazel(Hal* pstHal) {
    const SensorCfg* sensor = sensorFor(pstHal);
    if (!sensor) return -1;

    uint8_t& port = sensor->pstDevCfg->stI2cCfg.PortVal[1];
    const uint8_t firstPort = port;
    uint8_t warmest = 0;
    for (int step = 0; step < kPcieZonePorts; ++step) {
        port = lowByte(firstPort + step);
        pstHal->pword[0] = 0;  // stays when the read fails, and 0 does not count
        SIVO_SenEmcxxxxRead(pstHal);
        if (pstHal->pword[0] != emc::kNoTemperature) warmest = std::max(warmest, pstHal->pword[0]);
    }
    port = firstPort;

    if (warmest == 0) return reject(*pstHal, HalStatusNotAvail);
    pstHal->pword[0] = warmest;
    return report(*pstHal, HalStatusValid);
}
