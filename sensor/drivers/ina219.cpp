/*
 * Reads voltage, current and power for sensors on an INA219, and turns to an INA3221 where a
 * backplane carries that chip instead. SIVO_SenIna219Read finds the sensor, prepares the request,
 * may change the route's first port and then hands over by data type. Voltage goes through
 * readBusVoltage, and SIVO_AdjustInaSlaveAddr tries other addresses after a reading of 0. Power
 * depends on the shared g_fIna219CurrentLsb, which SIVO_DevINA219Init sets, so initialisation
 * comes first. Current is read only when the PCIe inventory confirms the accelerator card in the
 * slot behind the route's port.
 */
#include "sensor/drivers/ina219.h"

#include <algorithm>

#include "platform/backplanes.h"
#include "platform/board_ids.hpp"
#include "platform/inventory.h"
#include "sensor/drivers/ina3221.h"
#include "sensor/drivers/power_monitor.hpp"
#include "sensor/framework/lookup.hpp"
#include "sensor/framework/records.hpp"
#include "sensor/framework/request.hpp"
#include "sensor/framework/scaling.hpp"
#include "sensor/framework/sensor_log.hpp"

using namespace sivo;

namespace {

// Voltage

constexpr BoardId kMovableBackplaneBoards[] = {board::kUley1304, board::kUley0303,
                                               board::kZavok0101};
constexpr BoardId kFirstBackplaneBoards[] = {board::kBirchTovra, board::kBirch,
                                             board::kBirchRibble};
constexpr uint8_t kOtherIna219Slave = 0x82;
constexpr uint8_t kIna3221Slave = 0x86;
constexpr uint8_t kElginBackplane2Offset = 109;

// The register counts 4 mV above three flag bits; a reading counts 64 mV.
Outcome readBusVoltage(Hal& request, const I2cCfg& route, uint32_t level) {
    // The shift by 7 drops the 3 flag bits and divides by another 16 to get from 4 mV to 64 mV.
    // For example, 12 V is 3000 counts, stored as 24000, and 24000 >> 7 = 187, or 11.968 V.
    const Word voltage = readWord(request, route, level);
    if (!voltage.outcome.refused()) leaveByte(request, voltage.raw >> 7);
    return voltage.outcome;
}

// Elgin always counts as having the other chip. The boards in kFirstBackplaneBoards are judged by
// backplane 0, the rest by the position that the route gives; without a position the answer is no.
bool hasIna3221Instead(BoardId id, const I2cCfg& route) {
    if (id == board::kElgin) return true;
    const std::optional<int> position =
        board::isOneOf(id, kFirstBackplaneBoards) ? 0 : backplanePosition(route);
    return position && g_astBPPCBInfo[*position].bHasIna3221 != 0;
}

int readVoltage(Hal& request, const SensorCfg& sensor, BoardId id) {
    const I2cCfg& route = sensor.pstDevCfg->stI2cCfg;
    if (!hasIna3221Instead(id, route)) {
        // Only a refused read ends in -1 here. A bus failure still returns 0 and has to be looked
        // up in status_code.
        if (readBusVoltage(request, route, route.ucSwitchLevel).refused()) return -1;
        SIVO_AdjustInaSlaveAddr(&request, &route, route.ucSwitchLevel);
        return 0;
    }

    request.ucSlaveAddr = kIna3221Slave;
    const int result = SIVO_DEVIna3221VoltRead(&request, &route, route.ucSwitchLevel);
    // The sum is cut to 8 bits, so a reading of 187 becomes 296 - 256 = 40.
    if (result == 0 && id == board::kElgin && isNamed(sensor, "HDD_BP2_12V")) {
        request.pword[0] = lowByte(request.pword[0] + kElginBackplane2Offset);
    }
    return result;
}

// The accelerator card's current

constexpr uint32_t kAcceleratorVendor = 0x8086;
constexpr uint32_t kAcceleratorDevice = 0x0D5C;
constexpr uint8_t kAcceleratorConfiguration[] = {0x00, 0x37, 0xFF};
constexpr uint8_t kShuntVoltageCommand[] = {0x01, 0x00, 0x00};
constexpr double kStepsPerMillivolt = 100.0;
constexpr double kShuntMilliohms = 15.0;

struct PortSlot {
    uint8_t port;
    uint8_t slot;
};
// Ports that are not listed here lead to no slot, and the current reading then gives -1.
constexpr PortSlot kAcceleratorSlots[] = {{3, 1}, {4, 2}, {6, 6}, {7, 7}};

bool isAcceleratorIn(uint32_t slot, const LmdbPcieIns& card) {
    return loadU32(card.aucSlotNum) == slot && loadU32(card.aucVendorId) == kAcceleratorVendor &&
           loadU32(card.aucDeviceId) == kAcceleratorDevice &&
           loadU32(card.aucSubVendorId) == kAcceleratorVendor && loadU32(card.aucSubsystemId) == 0;
}

// The slot behind the port, if it holds the accelerator card.
std::optional<uint8_t> acceleratorSlot(uint8_t port) {
    // The inventory is fetched before the port is looked up, so its failure is logged even for a
    // port without a row.
    LmdbPcieInfo inventory{};
    if (!g_pstLmdb || LMDB_PCIE_GetPcieInfo(*g_pstLmdb, &inventory) != 0) {
        SIVO_LOG(DiagWarning, "Failed to get the PCIe information.");
        return std::nullopt;
    }
    const PortSlot* row = findBy(kAcceleratorSlots, &PortSlot::port, port);
    if (!row) return std::nullopt;

    // Capped so that a larger count from the inventory cannot take the span past LmdbPcieCardMax
    // entries.
    const int count = std::min<int>(inventory.ucCardCount, LmdbPcieCardMax);
    for (const LmdbPcieIns& card : std::span(inventory.astCards, count)) {
        if (isAcceleratorIn(row->slot, card)) return row->slot;
    }
    SIVO_LOG(DiagDebug, "Slot%d is not eAsic card.", row->slot);
    return std::nullopt;
}

}  // namespace

int SIVO_SenIna219Read(Hal* pstHal) {
    const BoardId id = board::current();
    const SensorCfg* sensor = sensorFor(pstHal);
    if (!sensor) return -1;

    I2cCfg& route = sensor->pstDevCfg->stI2cCfg;
    prepareWordRead(*pstHal, *sensor);
    logTarget(*sensor, *pstHal);

    // The route is the device's own configuration, not a copy. The restorer is therefore built
    // before the port is changed, and it lives until the reading below has returned.
    const PortRestorer restorer(route);
    if (board::isOneOf(id, kMovableBackplaneBoards)) route.PortVal[0] = backplanePort(route);

    const uint8_t type = lowByte(sensor->stCommonCfg.uiSensorDataType);
    switch (type) {
        case SensorDataTypeVolt: return readVoltage(*pstHal, *sensor, id);
        case SensorDataTypeCurrent:
            return SIVO_DevIna219CurrentRead(pstHal, &route, route.ucSwitchLevel);
        case SensorDataTypePower:
            return SIVO_DevIna219PowerRead(pstHal, &route, route.ucSwitchLevel);
        default:
            SIVO_LOG(DiagWarning, "%s Invalid SensorType %d !!!\n", __func__, type);
            return report(*pstHal, HalStatusNotAvail);
    }
}

void SIVO_DevIna219VoltRead(Hal* pstHal, const I2cCfg* pstI2cCfg, uint32_t uiSwitchLevel) {
    readBusVoltage(*pstHal, *pstI2cCfg, uiSwitchLevel);
}

// Tries the second INA219 address first and the INA3221 last, and stops at the first voltage that
// is not 0. The request keeps the slave address of the last attempt.
void SIVO_AdjustInaSlaveAddr(Hal* pstHal, const I2cCfg* pstI2cCfg, uint32_t uiSwitchLevel) {
    const BoardId id = board::current();
    if (!pstHal || !pstI2cCfg) {
        SIVO_LOG(DiagWarning, "In Pointer pstHal:%p, pstI2cCfg:%p\n", pstHal, pstI2cCfg);
        return;
    }
    if (pstHal->pword[0] != 0 || !board::isOneOf(id, board::kUleyFamily)) return;

    pstHal->ucSlaveAddr = kOtherIna219Slave;
    // Cleared before each attempt, so that the status left at the end belongs to the last address
    // tried and not to an earlier one.
    pstHal->status_code = HalStatusValid;
    SIVO_DevIna219VoltRead(pstHal, pstI2cCfg, uiSwitchLevel);
    if (pstHal->pword[0] != 0) return;

    pstHal->ucSlaveAddr = kIna3221Slave;
    pstHal->status_code = HalStatusValid;
    // This reading also counts 64 mV a step, so the caller need not know which chip answered.
    SIVO_DEVIna3221VoltRead(pstHal, pstI2cCfg, uiSwitchLevel);
}

int SIVO_DevIna219PowerRead(Hal* pstHal, const I2cCfg* pstI2cCfg, uint32_t uiSwitchLevel) {
    const auto power =
        readWordToScale(*pstHal, *pstI2cCfg, uiSwitchLevel, {kZeroFactorUsed, __func__});
    if (!power) return -1;

    // A power step is 20 current steps. Readings are truncated, so single precision shows in them.
    const SensorInfo& info = *pstHal->pstSensorInfo;
    // With a step of 0.0003 A, a raw 1000 is 1000 * 20 * 0.0003 = 6 W.
    const float watts = static_cast<float>(power->raw) * 20.0F * g_fIna219CurrentLsb;
    const double scaled = dividedByExponent(watts / static_cast<float>(info.M_LSB), info);
    return leaveByte(*pstHal, saturate<uint32_t>(static_cast<float>(scaled)));
}

int SIVO_DevIna219CurrentRead(Hal* pstHal, const I2cCfg* pstI2cCfg, uint32_t /*uiSwitchLevel*/) {
    if (!isGiven(pstHal, "pstHal") || !isGiven(pstI2cCfg, "pstI2cCfg")) return -1;
    // M is checked before any bus traffic because it divides the result at the end.
    const uint8_t m = pstHal->pstSensorInfo->M_LSB;
    if (!isDivisor(m)) return -1;
    const auto header = routeHeader(*pstHal, *pstI2cCfg);
    if (!header) return -1;
    const auto slot = acceleratorSlot(pstI2cCfg->PortVal[0]);
    if (!slot) return -1;

    // The configuration is written before every reading, so the reading does not rely on an
    // earlier set-up of the card's chip.
    if (i2c::write(*header, kAcceleratorConfiguration) != 0) {
        SIVO_LOG(DiagCritical, "Failed to write slot%d's configutation register.", *slot);
        return -1;
    }
    // Three bytes are copied, but uiWriteLen decides how many are sent. The caller must have set
    // both lengths in the request.
    std::ranges::copy(kShuntVoltageCommand, pstHal->pucWriteBuf);
    if (i2c::writeRead(*header, {pstHal->pucWriteBuf, pstHal->uiWriteLen},
                       {pstHal->pword, pstHal->uiReadLen}) != 0) {
        SIVO_LOG(DiagCritical, "Failed to read slot%d's shunt volt register.", *slot);
        return -1;
    }
    // The register is signed. A value of 1500 is 15 mV, which over 15 mOhm is 1 A, so the reading
    // is 100 with an M of 1.
    const int steps = signExtend(loadU16BigEndian(pstHal->pword), 16);
    const double amperes = steps / kStepsPerMillivolt / kShuntMilliohms;
    return leaveByte(*pstHal, saturate<uint32_t>(amperes * 100.0 / m));
}
