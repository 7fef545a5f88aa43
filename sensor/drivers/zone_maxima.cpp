#include "sensor/drivers/zone_maxima.h"

#include <algorithm>

#include "platform/board_ids.hpp"
#include "platform/cards.h"
#include "platform/cpld.h"
#include "sensor/drivers/emc.hpp"
#include "sensor/framework/hops.hpp"
#include "sensor/framework/lookup.hpp"
#include "sensor/framework/request.hpp"

using namespace sivo;

SpecialTempRead g_apstCustomSpecialTempREAD_S[] = {
    {SensorDataTypeKovaOutTemp, SIVO_KovaOuTTempRead},
    {SensorDataTypePsuZoneMaxTemp, SIVO_PSUMaxZoneTempRead},
    {SensorDataTypeRiserMaxZoneTemp, SIVO_RISERMaxZoneTempRead},
};

static_assert(sizeof(RiserChipCfg) == 13);

RiserChipCfg g_ast4GPURiser_I2cCfg[] = {
    {emc::kRegExternal1, {4, 0x98, 0, {0xFF, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF}, {}}},
    {emc::kRegInternal, {9, 0x98, 1, {0xE0, 0xFF, 0xFF}, {0x04, 0xFF, 0xFF}, {}}},
    {emc::kRegExternal1, {5, 0x98, 0, {0xFF, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF}, {}}},
    {emc::kRegInternal, {9, 0x98, 1, {0xE0, 0xFF, 0xFF}, {0x06, 0xFF, 0xFF}, {}}},
};

namespace {

struct SupplyZone {
    BoardId board;
    uint8_t secondRegister;
};

constexpr SupplyZone kSupplyZones[] = {
    {board::kUley1104, emc::kRegExternal1},
    {board::kUley1304, emc::kRegExternal1},
    {board::kDunmore, 0x98},
    {board::kUley0103, emc::kRegExternal2},
    {board::kUley0303, emc::kRegExternal2},
};

// The board description gives the longest way to a riser's chip; with some risers it is one
// multiplexer shorter.
constexpr uint8_t kAlder1104ShortRouteRisers[] = {4, 5, 6, 7, 13};
constexpr uint8_t kFullRouteRisers[] = {1, 2, 8};

constexpr BoardId kRiserZoneBoards[] = {board::kAshby, board::kAlder, board::kDunmoreTovra,
                                        board::kActon, board::k60051505};

// By zone, from zone 1. Only the first two risers come in kinds that differ in their routes.
constexpr uint8_t kRiserOfZone[] = {0, 0, 0, 1, 1, 1, 2, 2, 3, 3, 4};
constexpr uint32_t kVariableRisers = 2;

// While this CPLD byte is 1, zone 8 has another route and stands alone for zones 7 to 10.
constexpr uint16_t kCpldSingleUpperZone = 0x0509;
constexpr uint8_t kFirstUpperZone = 7;
constexpr uint8_t kLastUpperZone = 10;
constexpr uint8_t kSingleUpperZone = 8;

constexpr uint8_t kFourGpuRiser = 23;
constexpr uint8_t kFourGpuBackupZone = 11;
constexpr BoardId kFourGpuRiserBoards[] = {board::kAlder, board::kDunmoreTovra, board::kAshby};

struct FourGpuZone {
    uint8_t riser;
    uint8_t zone;
    std::optional<uint8_t> bus;  // of its chip, which is behind no multiplexer; empty: no chip
};

constexpr FourGpuZone kFourGpuZones[] = {
    {0, 1, std::nullopt}, {0, 2, std::nullopt}, {0, 3, 4},
    {1, 4, std::nullopt}, {1, 5, std::nullopt}, {1, 6, 5},
};

// Leaves the highest of the sensor's register and the further ones. After a failed transfer the
// old byte takes part, and the status marks the result. A blank byte counts only when all are.
int readHighest(Hal& request, const I2cCfg& route, int level,
                std::initializer_list<uint8_t> furtherRegisters = {}) {
    if (level < 0) return report(request, HalStatusNotAvail);
    const Chip chip = Chip::asAimed(request, route, lowByte(level));
    if (emc::readByte(chip, request.pucWriteBuf[0]).refused()) return 0;

    std::optional<uint8_t> highest = request.pword[0];
    for (uint8_t reg : furtherRegisters) {
        emc::readByte(chip, reg);
        emc::keepWarmest(highest, request.pword[0]);
    }
    request.pword[0] = *highest;
    return 0;
}

std::optional<uint8_t> riserIdAt(uint32_t riser) {
    uint8_t id = 0xFF;
    if (TARN_GetTovraRiserId(riser, &id) != 0) return std::nullopt;
    return id;
}

int readAlder1104Zone(Hal& request, const I2cCfg& route, int level, uint8_t zone) {
    if (zone == 3 || zone == 4) return readHighest(request, route, level);
    if (zone != 1 && zone != 2) return -1;

    const std::optional<uint8_t> id = riserIdAt(0);
    if (!id) return -1;
    return readHighest(request, route,
                       contains(kAlder1104ShortRouteRisers, *id) ? level - 1 : level);
}

bool hasSingleUpperZone() {
    uint8_t flag = 0;
    g_pfCpldRead(kCpldSingleUpperZone, &flag);
    return flag == 1;
}

int readSingleUpperZone(Hal& request, I2cCfg& route) {
    route.ucBusNum = request.ucBusNum = 6;
    route.ucSwitchLevel = 2;
    addHop(route, 0, {kBoardMultiplexer, 2});
    addHop(route, 1, {0xE2, 3});
    return readHighest(request, route, route.ucSwitchLevel);
}

int readAshbyBackupZone(Hal& request, const I2cCfg& route, int level) {
    for (uint32_t riser = 0; riser < kVariableRisers; ++riser) {
        const std::optional<uint8_t> id = riserIdAt(riser);
        if (!id) return -1;
        if (*id == kFourGpuRiser) {
            Get_4GPURiserBackupTemp(&request);
            return 0;
        }
    }
    return readHighest(request, route, level);
}

int readVariableRiserZone(Hal& request, I2cCfg& route, int level, uint8_t zone, uint32_t riser) {
    const std::optional<uint8_t> id = riserIdAt(riser);
    if (!id) return -1;
    if (*id != kFourGpuRiser) {
        return readHighest(request, route, contains(kFullRouteRisers, *id) ? level : level - 1);
    }

    uint8_t noChip = 0;
    SpecialRiserZoneTemp(zone, riser, *id, &request, &route, &noChip);
    if (noChip == 1) return report(request, HalStatusNotAvail);
    return readHighest(request, route, route.ucSwitchLevel);
}

int readRiserZone(BoardId id, Hal& request, I2cCfg& route, int level, uint8_t zone) {
    if (zone < 1 || zone > std::size(kRiserOfZone)) return -1;
    if (zone >= kFirstUpperZone && zone <= kLastUpperZone && hasSingleUpperZone()) {
        return zone == kSingleUpperZone ? readSingleUpperZone(request, route) : -1;
    }
    if (id == board::kAshby && zone == kFourGpuBackupZone) {
        return readAshbyBackupZone(request, route, level);
    }
    const uint32_t riser = kRiserOfZone[zone - 1];
    if (riser < kVariableRisers) return readVariableRiserZone(request, route, level, zone, riser);
    return readHighest(request, route, level);
}

}  // namespace

int SIVO_KovaOuTTempRead(uint8_t ucSwitchLevel, Hal* pstHal, I2cCfg* pstI2cCfg) {
    return readHighest(*pstHal, *pstI2cCfg, ucSwitchLevel, {emc::kRegExternal2});
}

int SIVO_PSUMaxZoneTempRead(uint8_t ucSwitchLevel, Hal* pstHal, I2cCfg* pstI2cCfg) {
    if (const SupplyZone* zone = findBy(kSupplyZones, &SupplyZone::board, board::current())) {
        return readHighest(*pstHal, *pstI2cCfg, ucSwitchLevel, {zone->secondRegister});
    }
    readHighest(*pstHal, *pstI2cCfg, ucSwitchLevel);
    return report(*pstHal, HalStatusNotAvail);
}

int SIVO_RISERMaxZoneTempRead(uint8_t ucSwitchLevel, Hal* pstHal, I2cCfg* pstI2cCfg) {
    const BoardId id = board::current();
    const uint8_t zone = pstHal->pstSensorInfo->EntityInstance;
    if (id == board::kAlder1104) return readAlder1104Zone(*pstHal, *pstI2cCfg, ucSwitchLevel, zone);
    if (board::isOneOf(id, kRiserZoneBoards)) {
        return readRiserZone(id, *pstHal, *pstI2cCfg, ucSwitchLevel, zone);
    }
    return readHighest(*pstHal, *pstI2cCfg, ucSwitchLevel,
                       {emc::kRegExternal1, emc::kRegExternal2});
}

void SpecialRiserZoneTemp(uint32_t uiZone, uint32_t uiRiserIndex, uint32_t uiRiserId, Hal* pstHal,
                          I2cCfg* pstI2cCfg, uint8_t* pbNoZoneTemp) {
    const BoardId id = board::current();
    if (!pstHal || !pstI2cCfg || !pbNoZoneTemp) {
        SIVO_LOG(DiagWarning, "In pointer pstHal:%p, pstI2cCfg:%p, pbNoZoneTemp:%p", pstHal,
                 pstI2cCfg, pbNoZoneTemp);
        return;
    }
    if (!board::isOneOf(id, kFourGpuRiserBoards) || uiRiserId != kFourGpuRiser) return;

    const FourGpuZone* zone = findBy(kFourGpuZones, &FourGpuZone::zone, uiZone);
    if (!zone || zone->riser != uiRiserIndex) return;
    if (zone->bus) {
        pstI2cCfg->ucBusNum = pstHal->ucBusNum = *zone->bus;
        pstI2cCfg->ucSwitchLevel = 0;
    } else {
        *pbNoZoneTemp = 1;
    }
}

void Get_4GPURiserBackupTemp(Hal* pstHal) {
    std::optional<uint8_t> highest;
    for (const RiserChipCfg& chip : g_ast4GPURiser_I2cCfg) {
        pstHal->ucBusNum = chip.stI2cHdr.ucBusNum;
        pstHal->pucWriteBuf[0] = chip.ucReg;
        pstHal->uiReadLen = 1;
        if (i2c::writeRead(chip.stI2cHdr, {pstHal->pucWriteBuf, 1}, {pstHal->pword, 1}) >= 0) {
            emc::keepWarmest(highest, pstHal->pword[0]);
        }
    }
    const bool plausible = highest && *highest <= emc::kHighestPlausible;
    pstHal->pword[0] = plausible ? *highest : 0;
    pstHal->status_code = plausible ? HalStatusValid : HalStatusReadFail;
}
