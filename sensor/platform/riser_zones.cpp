/*
 * Gives a riser sensor either the temperature of its own zone or the highest one on the riser. The
 * riser's type, asked from the device, selects a table that maps zone names to a chip and a
 * register. Init looks the sensor's name up there and keeps the result in the sensor's private
 * area; a read repeats the lookup for as long as ucZoneValid is not 1, then makes one transfer.
 * The Vosk boards take the other path at each read: they go through one group of table zones, or
 * through the four positions of a multiplexed riser, and keep the warmest.
 */
#include "sensor/platform/riser_zones.h"

#include <algorithm>

#include "platform/board_ids.hpp"
#include "sensor/drivers/emc.hpp"
#include "sensor/framework/hops.hpp"
#include "sensor/framework/lookup.hpp"
#include "sensor/framework/private_areas.hpp"
#include "sensor/framework/records.hpp"
#include "sensor/framework/request.hpp"
#include "sensor/framework/sensor_log.hpp"

using namespace sivo;

namespace {

using emc::kRegExternal1;
using emc::kRegExternal2;
using emc::kRegExternal3;
using emc::kRegInternal;

// Riser types, as SIVO_RiserTypeGet leaves them in ucRiserType. The 0x98 here is a type; the same
// number in kSecondChip is a slave address.
constexpr uint8_t kFourZoneRiser = 0x99;
constexpr uint8_t kSixZoneRiser = 0x98;
constexpr uint8_t kMultiplexedRiser = 0x9C;

constexpr uint8_t kFirstChip = 0xB8;
constexpr uint8_t kSecondChip = 0x98;

struct RiserZoneEntry {
    char szZoneName[17];
    uint8_t ucSlave;
    uint8_t ucReg;
};
using Zones = std::span<const RiserZoneEntry>;

// Each table lists the riser's zones once for each first digit of their names.
constexpr size_t kNameGroups = 4;

// Four groups of four, for names that begin with 1, 3, 4 and 6. The groups repeat the same chips
// and registers in the same order, so warmestZone need read only the first. A new row must go into
// each group, or that shortcut no longer covers the riser.
constexpr RiserZoneEntry g_astRiserZoneTbl99[] = {
    {"PCI 12 Zone", kFirstChip, kRegExternal2}, {"PCI 13 Zone", kFirstChip, kRegExternal3},
    {"PCI 14 Zone", kFirstChip, kRegInternal},  {"PCI 16 Zone", kFirstChip, kRegExternal1},
    {"PCI 32 Zone", kFirstChip, kRegExternal2}, {"PCI 33 Zone", kFirstChip, kRegExternal3},
    {"PCI 34 Zone", kFirstChip, kRegInternal},  {"PCI 36 Zone", kFirstChip, kRegExternal1},
    {"PCI 42 Zone", kFirstChip, kRegExternal2}, {"PCI 43 Zone", kFirstChip, kRegExternal3},
    {"PCI 44 Zone", kFirstChip, kRegInternal},  {"PCI 46 Zone", kFirstChip, kRegExternal1},
    {"PCI 62 Zone", kFirstChip, kRegExternal2}, {"PCI 63 Zone", kFirstChip, kRegExternal3},
    {"PCI 64 Zone", kFirstChip, kRegInternal},  {"PCI 66 Zone", kFirstChip, kRegExternal1},
};

// Four groups of six, built like the table above, but with the zones spread over two chips.
constexpr RiserZoneEntry g_astRiserZoneTbl98[] = {
    {"PCI 11 Zone", kFirstChip, kRegExternal1}, {"PCI 12 Zone", kFirstChip, kRegExternal2},
    {"PCI 13 Zone", kFirstChip, kRegInternal},  {"PCI 14 Zone", kSecondChip, kRegExternal1},
    {"PCI 15 Zone", kSecondChip, kRegInternal}, {"PCI 16 Zone", kSecondChip, kRegExternal2},
    {"PCI 31 Zone", kFirstChip, kRegExternal1}, {"PCI 32 Zone", kFirstChip, kRegExternal2},
    {"PCI 33 Zone", kFirstChip, kRegInternal},  {"PCI 34 Zone", kSecondChip, kRegExternal1},
    {"PCI 35 Zone", kSecondChip, kRegInternal}, {"PCI 36 Zone", kSecondChip, kRegExternal2},
    {"PCI 41 Zone", kFirstChip, kRegExternal1}, {"PCI 42 Zone", kFirstChip, kRegExternal2},
    {"PCI 43 Zone", kFirstChip, kRegInternal},  {"PCI 44 Zone", kSecondChip, kRegExternal1},
    {"PCI 45 Zone", kSecondChip, kRegInternal}, {"PCI 46 Zone", kSecondChip, kRegExternal2},
    {"PCI 61 Zone", kFirstChip, kRegExternal1}, {"PCI 62 Zone", kFirstChip, kRegExternal2},
    {"PCI 63 Zone", kFirstChip, kRegInternal},  {"PCI 64 Zone", kSecondChip, kRegExternal1},
    {"PCI 65 Zone", kSecondChip, kRegInternal}, {"PCI 66 Zone", kSecondChip, kRegExternal2},
};

// A type without a table, the multiplexed riser among them, gives an empty span: no name is found
// in it, and warmestZone reports it as not available.
Zones zonesOf(uint8_t riserType) {
    switch (riserType) {
        case kFourZoneRiser: return g_astRiserZoneTbl99;
        case kSixZoneRiser: return g_astRiserZoneTbl98;
        default: return {};
    }
}

std::optional<uint8_t> askRiserType(const SensorCfg& sensor) {
    auto& riser = privateArea<RiserDevice>(*sensor.pstDevCfg);
    if (SIVO_RiserTypeGet(&riser) != 0) return std::nullopt;
    return riser.ucRiserType;
}

// ---- One zone

void resolveZone(SensorCfg& sensor, uint8_t riserType) {
    // A name that the riser's table lacks leaves the sensor as it was. The callers come here with
    // ucZoneValid not 1, so it stays that way and the next read looks again.
    const RiserZoneEntry* zone = findIf(zonesOf(riserType), [&](const RiserZoneEntry& entry) {
        return isNamed(sensor, entry.szZoneName);
    });
    if (!zone) return;
    sensor.stCommonCfg.ucI2cDeviceReg = zone->ucReg;
    sensor.pstDevCfg->stI2cCfg.ucDeviceSlave[0] = zone->ucSlave;
    // The slave is kept here as well as in the device's route, because the route is shared and
    // another sensor may have changed it by the time of the next read.
    privateArea<RiserZoneSensor>(sensor) = {.ucZoneValid = 1, .slave = zone->ucSlave};
}

// ---- The warmest point of a riser. Where there is none, the status says why.

// A failed read leaves its status, which marks the result.
std::optional<uint8_t> warmestZone(Hal& request, const I2cCfg& route, Zones zones) {
    if (zones.empty()) {
        request.status_code = HalStatusNotAvail;
        return std::nullopt;
    }
    const Chip chip = Chip::asAimed(request, route, route.ucSwitchLevel);
    std::optional<uint8_t> warmest;
    // 16 rows give the first 4, 24 rows the first 6: each point of the riser once.
    for (const RiserZoneEntry& zone : zones.first(zones.size() / kNameGroups)) {
        request.ucSlaveAddr = zone.ucSlave;
        // One failure discards what was gathered so far, since the zone that did not answer might
        // be the warmest.
        if (emc::readByte(chip, zone.ucReg).refused()) return std::nullopt;
        emc::keepWarmest(warmest, request.pword[0]);
    }
    return warmest;
}

// The second multiplexer selects one of four positions, and each has a multiplexer of its own.
constexpr uint8_t kPositions = 4;
constexpr Hop kPositionHop{0xE4, 2};
constexpr uint8_t kPresenceChip = 0xA8;
constexpr uint8_t kPositionChip = 0x98;

// Tries each position in turn and skips those where the presence chip does not answer. Unlike
// warmestZone, it still gives a result when some positions fail. It works on the caller's route,
// which is the device's own and keeps the added hop and the last position.
std::optional<uint8_t> warmestPosition(Hal& request, I2cCfg& route) {
    route.ucSwitchLevel = I2cMaxSwitchLevel;
    // Hops count from 0, so this is the third multiplexer, the one at the position; PortVal[1]
    // below is the second, which selects the position.
    addHop(route, 2, kPositionHop);
    const Chip chip = Chip::asAimed(request, route, route.ucSwitchLevel);

    std::optional<uint8_t> warmest;
    // Stays like this when no position is present. A position that is present but gives no
    // temperature turns it into a write failure, which tells the two cases apart.
    HalStatus failure = HalStatusNotAvail;
    for (uint8_t position = 1; position <= kPositions; ++position) {
        route.PortVal[1] = position;
        // The presence check judges by the status alone, so a failure left by the position before
        // would make this one look absent.
        request.status_code = HalStatusValid;
        request.ucSlaveAddr = kPresenceChip;
        if (SIVO_CheckSlaveAddressPrience(&request, route.ucSwitchLevel, &route) != 0) continue;

        request.ucSlaveAddr = kPositionChip;
        if (chip.readRegister(kRegInternal)) {
            emc::keepWarmest(warmest, request.pword[0]);
        } else {
            failure = HalStatusWriteFail;
        }
    }
    // One temperature is enough to make the reading valid, whatever the other positions left in
    // the status.
    request.status_code = warmest ? HalStatusValid : failure;
    return warmest;
}

}  // namespace

int SIVO_SenRiserInit(Hal* pstHal) {
    if (!hasRequest(pstHal)) return -1;
    pstHal->status_code = HalStatusValid;
    SensorCfg* sensor = sensorAt(*pstHal);
    if (!sensor) return -1;

    // Cleared before the type is asked, so that a failure below leaves the zone unresolved and not
    // with an earlier result.
    privateArea<RiserZoneSensor>(*sensor).ucZoneValid = 0;
    const std::optional<uint8_t> type = askRiserType(*sensor);
    if (!type) return -1;
    SIVO_LOG(DiagCritical,
             "pstSensorCfg->stCommonCfg.szSensorInternalName %s pstRiserZoneCfg->ucRiserType %d\n",
             sensor->stCommonCfg.szSensorInternalName, *type);
    resolveZone(*sensor, *type);
    return 0;
}

int SIVO_SenRiserRead(Hal* pstHal) {
    if (!hasRequest(pstHal)) return -1;
    if (board::isOneOf(board::current(), board::kVoskFamily)) return SIVO_SenIlexRiserRead(pstHal);
    SensorCfg* sensor = sensorAt(*pstHal);
    if (!sensor) return -1;

    // A reference, so the checks further down see what resolveZone has just stored.
    const auto& zone = privateArea<RiserZoneSensor>(*sensor);
    if (zone.ucZoneValid != 1) {
        const std::optional<uint8_t> type = askRiserType(*sensor);
        if (!type) return -1;
        resolveZone(*sensor, *type);
    }

    // The device's other sensors share the route, and may sit on the riser's other chip.
    I2cCfg& route = sensor->pstDevCfg->stI2cCfg;
    // Must come before the request is prepared. On a six-zone riser, for example, PCI 11 Zone is
    // on 0xB8 and PCI 14 Zone on 0x98.
    if (zone.ucZoneValid == 1) route.ucDeviceSlave[0] = zone.slave;
    const Chip chip = prepareByteRead(*pstHal, *sensor, sensor->stCommonCfg.ucI2cDeviceReg);
    logTarget(*sensor, *pstHal);

    // Without a zone, register and slave mean nothing for this sensor, so no transfer is made.
    if (zone.ucZoneValid != 1) return report(*pstHal, HalStatusNotAvail);
    chip.showRefusal(chip.transfer(I2cOpWriteRead));
    return 0;
}

int SIVO_SenIlexRiserRead(Hal* pstHal) {
    SensorCfg* sensor = sensorFor(pstHal);
    if (!sensor) return -1;

    auto& zone = privateArea<RiserZoneSensor>(*sensor);
    I2cCfg& route = sensor->pstDevCfg->stI2cCfg;
    // On this path the flag tells whether this read found a temperature, so it starts at 0 each
    // time and is set only at the end.
    zone.ucZoneValid = 0;
    pstHal->ucBusNum = route.ucBusNum;
    pstHal->ucReg = 0;
    setReadLengths(*pstHal, 1);
    logTarget(*sensor, *pstHal);

    const std::optional<uint8_t> type = askRiserType(*sensor);
    if (!type) return -1;
    const std::optional<uint8_t> warmest = *type == kMultiplexedRiser
                                               ? warmestPosition(*pstHal, route)
                                               : warmestZone(*pstHal, route, zonesOf(*type));
    if (warmest) {
        // Byte 0 still holds the last point read. After 41, 47 and 44 it is 44, and the 47 has to
        // be put back.
        pstHal->pword[0] = *warmest;
        zone.ucZoneValid = 1;
    }
    return 0;
}

int SIVO_CheckSlaveAddressPrience(Hal* pstHal, uint8_t ucSwitchLevel, const I2cCfg* pstI2cCfg) {
    pstHal->ucReg = 0;
    // The result is not looked at: the status decides. The read also overwrites byte 0, so a
    // caller must have taken its reading from there before.
    emc::readByte(Chip::asAimed(*pstHal, *pstI2cCfg, ucSwitchLevel), 0);
    return pstHal->status_code == HalStatusValid ? 0 : -1;
}
