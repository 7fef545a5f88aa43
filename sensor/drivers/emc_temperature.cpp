#include "sensor/drivers/emc_temperature.h"

#include <algorithm>

#include "platform/sensor_services.h"
#include "platform/zones.h"
#include "sensor/drivers/emc.hpp"
#include "sensor/drivers/riser_rules.h"
#include "sensor/drivers/riser_rules.hpp"
#include "sensor/drivers/zone_maxima.h"
#include "sensor/framework/lookup.hpp"
#include "sensor/framework/private_areas.hpp"
#include "sensor/framework/records.hpp"
#include "sensor/framework/request.hpp"
#include "sensor/framework/sensor_log.hpp"

using namespace sivo;

namespace {

constexpr uint8_t kNotADiskSlot = 0xFF;

// Inlet chips of this make need a correction for their diode.
constexpr uint8_t kCorrectedManufacturer = 0x55;
constexpr uint8_t kRegDiodeCorrection = 0x18;
constexpr uint8_t kDiodeCorrection = 0xFE;

// In extended range a chip reports the temperature plus this.
constexpr int kExtendedRangeOffset = 64;

struct RearZone {
    const char* sensor;
    BoardSet boards;  // empty: every board
    bool needsBackplaneFlag;
    std::span<const uint8_t> ports;
};

constexpr uint8_t kCommonRearPorts[] = {4, 3, 8};
constexpr uint8_t kTwoRearPorts[] = {4, 5};
constexpr uint8_t kThreeRearPorts[] = {2, 4, 5};
constexpr BoardId kTwoRearPortBoards[] = {board::kAshby, board::kAlder, board::kActon,
                                          board::k60051505};
constexpr BoardId kThreeRearPortBoards[] = {board::kDunmoreTovra};

constexpr RearZone kRearZones[] = {
    {"13-Rear HD Zone", {}, true, kCommonRearPorts},
    {"Rear HD Zone", kTwoRearPortBoards, false, kTwoRearPorts},
    {"Rear HD Zone", kThreeRearPortBoards, false, kThreeRearPorts},
};

const RearZone* rearZoneOf(BoardId id, const SensorCfg& sensor) {
    return findIf(kRearZones, [&](const RearZone& zone) {
        return (zone.boards.empty() || board::isOneOf(id, zone.boards)) &&
               isNamed(sensor, zone.sensor);
    });
}

int readDiskSlot(BoardId id, Hal& request, const SensorCfg& sensor, uint8_t slot) {
    if (slot == 0) return reportNoSlot(request, sensor);
    if (board::isOneOf(id, board::kQuornFamily)) {
        Sivo_EmcReadChangeForPCIEQuorn(&slot, &sensor.pstDevCfg->stI2cCfg, &request);
        if (request.status_code == HalStatusNotAvail) return 0;
    }
    uint8_t degrees = 0;
    if (GetTempSensorReadingOfNvmeDisk(sensor.stCommonCfg.szSensorInternalName, &degrees) != 0) {
        return report(request, HalStatusNotAvail);
    }
    storeU16(request.pword, degrees);
    return report(request, HalStatusValid);
}

// The zone's chips sit on several ports of the route's last multiplexer.
int readRearZone(const Chip& chip, I2cCfg& route, const RearZone& zone, uint8_t reg) {
    if (zone.needsBackplaneFlag && g_IsExistRearBackPanel != 1) {
        return reject(chip.request(), HalStatusBpAbsent);
    }
    const uint8_t level = route.ucSwitchLevel;
    emc::Warmest warmest(chip);
    for (uint8_t port : zone.ports) {
        if (level >= 1 && level <= I2cMaxSwitchLevel) route.PortVal[level - 1] = port;
        if (!warmest.read(reg)) return 0;
    }
    warmest.publish();
    return 0;
}

int readBirchInlet(const Chip& chip) {
    Hal& request = chip.request();
    const Outcome maker = emc::readByte(chip, emc::kRegManufacturerId);
    if (maker.refused()) return 0;
    // After a failed read the byte is an old reading, which says nothing about the maker.
    if (maker && request.pword[0] == kCorrectedManufacturer) {
        chip.writeRegister(kRegDiodeCorrection, kDiodeCorrection);
    }
    request.ucReg = 0;
    emc::readByte(chip, emc::kRegExternal1);
    return 0;
}

void removeExtendedRangeOffset(Hal& request, const SensorCfg& sensor) {
    const int degrees = request.pword[0] - kExtendedRangeOffset;
    if (isNamed(sensor, "12-Front Temp")) {
        storeU16(request.pword, lowWord(degrees));
        request.pstSensorInfo->ucSignedReading = 1;
    } else if (isNamed(sensor, "14-M.2 Zone") || isNamed(sensor, "42-Outlet Temp 1")) {
        storeU16(request.pword, lowWord(std::max(degrees, 0)));
    }
}

int readOnQuorn(BoardId id, const Chip& chip, const SensorCfg& sensor) {
    const std::optional<uint8_t> reg = quornZoneRegister(sensor);
    if (!reg) return report(chip.request(), HalStatusNotAvail);
    if (emc::readByte(chip, *reg).refused()) return 0;
    if (id == board::kQuorn3803) removeExtendedRangeOffset(chip.request(), sensor);
    return 0;
}

int readSingleChip(BoardId id, const Chip& chip, const SensorCfg& sensor, uint8_t reg) {
    if (id == board::kBirch && isNamed(sensor, emc::kInletName)) return readBirchInlet(chip);
    if (board::isOneOf(id, board::kQuornFamily)) return readOnQuorn(id, chip, sensor);

    Hal& request = chip.request();
    if (emc::readByte(chip, reg).refused()) return 0;
    const bool belowZero = signExtend(request.pword[0], 8) < 0;
    if (id == board::k01052301 && belowZero &&
        equals(request.pstSensorInfo->SensorName, emc::kInletName)) {
        request.pword[0] = 0;
    }
    return 0;
}

}  // namespace

int SIVO_SenEmcxxxxRead(Hal* pstHal) {
    const BoardId id = board::current();
    const SensorCfg* sensor = sensorFor(pstHal);
    if (!sensor) return -1;
    const SensorCommonCfg& common = sensor->stCommonCfg;
    I2cCfg& route = sensor->pstDevCfg->stI2cCfg;
    emc::beginReading(*pstHal, *sensor);
    pstHal->pword[1] = 0;

    // The risers have their say on register and route before the way to the chip is fixed.
    const std::optional<uint8_t> zoneRegister = riserZoneRegister(id, *sensor);
    if (!zoneRegister) return -1;
    pstHal->pucWriteBuf[0] = *zoneRegister;
    if (id == board::kDunmore) {
        SIVO_SenReadForDunmoreNewRiser(common.szSensorInternalName, &route, &pstHal->pucWriteBuf);
    }

    const Chip chip(*pstHal, route);
    const uint8_t reg = pstHal->pucWriteBuf[0];
    logTarget(*sensor, *pstHal);

    const uint8_t slot = privateArea<EmcDevice>(*sensor->pstDevCfg).pcieSlot;
    if (slot != kNotADiskSlot) return readDiskSlot(id, *pstHal, *sensor, slot);

    const SpecialTempRead* special = findBy(
        g_apstCustomSpecialTempREAD_S, &SpecialTempRead::uiSensorDataType, common.uiSensorDataType);
    if (special) return special->pfRead(route.ucSwitchLevel, pstHal, &route);

    const RearZone* zone = rearZoneOf(id, *sensor);
    if (zone) return readRearZone(chip, route, *zone, reg);

    return readSingleChip(id, chip, *sensor, reg);
}
