/*
 * Reads the voltage or the current of a Wrenna card, as the sensor's data type asks.
 * SIVO_WRENNA_SenRead first settles the slot and checks that it holds such a card, and only then
 * talks to the chips. A voltage takes one start command and two byte reads from the measuring
 * chip. A current is the middle one of three samples, which finishCurrent scales with values from
 * the settings chip, compares with the limit held there and answers with an alarm byte. The two
 * chips share one route, so each step sets the slave it needs.
 */
#include "sensor/platform/wrenna.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/pcie_cards.h"
#include "sensor/drivers/riser_rules.h"
#include "sensor/framework/card_lookup.h"
#include "sensor/framework/i2c.hpp"
#include "sensor/framework/lookup.hpp"
#include "sensor/framework/private_areas.hpp"
#include "sensor/framework/request.hpp"
#include "sensor/framework/scaling.hpp"
#include "sensor/framework/sensor_log.hpp"

using namespace sivo;

namespace {

// Board data: an integrator replaces these placeholders with the card names that the firmware
// gives to Wrenna cards.
constexpr const char* kWrennaPartCodes[] = {"WRENNA-1", "WRENNA-2", "WRENNA-3"};

// The slot is checked against this before it becomes an index into g_astAllPcieCardInfo.
constexpr uint8_t kLastSlot = 39;

// The measuring chip. Each of its commands is answered with one byte.
namespace meter {

constexpr uint8_t kSlave = 0xC0;
constexpr uint8_t kWrite = 0x51;
constexpr uint8_t kRead = 0x52;

constexpr uint8_t kStartVoltage[] = {kWrite, 0x00, 0x00};
constexpr uint8_t kReadVoltageLow[] = {kRead, 0x01};
constexpr uint8_t kReadVoltageHigh[] = {kRead, 0x02};
constexpr int kVoltageShift = 3;
constexpr uint32_t kVoltageScale = 2;

constexpr uint8_t kStartCurrent[][3] = {{kWrite, 0x03, 0x23}, {kWrite, 0x04, 0x13}};
constexpr uint8_t kReadCurrentLow[] = {kRead, 0x05};
constexpr uint8_t kReadCurrentHigh[] = {kRead, 0x06};
constexpr size_t kCurrentSamples = 3;
constexpr useconds_t kSamplePause = 8000;
constexpr uint32_t kCurrentScale = 200;

}  // namespace meter

// The chip that holds the current's scaling, its limit and the alarm.
namespace settings {

constexpr uint8_t kSlave = 0x0A;
constexpr uint8_t kAccess = 0x01;

constexpr uint8_t kReadGain[] = {kAccess, 0x31};
constexpr int kGainExponentShift = 6;
constexpr uint8_t kBaseFactorMask = 0x3F;  // the rest of the gain byte
constexpr uint8_t kReadBase[] = {kAccess, 0x32};
constexpr uint8_t kReadLimit[] = {kAccess, 0x33};
constexpr uint32_t kLimitScale = 100;
constexpr uint8_t kRegAlarm = 0x34;

}  // namespace settings

// Slots count from 1 and the array from 0, so the caller must have ruled out slot 0.
bool holdsWrennaCard(uint8_t slot) {
    const PcieCardEntry& card = g_astAllPcieCardInfo[slot - 1];
    return card.bPresent != 0 &&
           positionOfName(kWrennaPartCodes, card.stPcieCardInfo.szCardName).has_value();
}

int readVoltage(const Chip& chip) {
    Hal& request = chip.request();
    // The status is judged only after both bytes are read, so it has to start clean; the current's
    // path does not clear it.
    request.status_code = HalStatusValid;
    request.ucSlaveAddr = meter::kSlave;
    if (chip.writeRead(meter::kStartVoltage, 1).refused()) {
        return report(request, HalStatusNotAvail);
    }
    request.pword[0] = 0;
    chip.writeRead(meter::kReadVoltageLow, 1);
    const uint8_t low = request.pword[0];
    chip.writeRead(meter::kReadVoltageHigh, 1);
    const uint32_t raw = low | request.pword[0] << 8;

    const uint8_t m = request.pstSensorInfo->M_LSB;
    // M_LSB is the divisor below. With 0 there is no reading at all, whatever the transfers gave.
    if (m == 0) {
        SIVO_LOG(DiagWarning, "M_LSB is equal to zero!");
        return -1;
    }
    if (request.status_code != HalStatusValid) return 0;
    // Bytes 0x40 and 0x1F make 0x1F40, which is 8000. Without its low three bits that is 1000,
    // doubled 2000, and with an M_LSB of 10 the reading is 200.
    return leaveWord(request, (raw >> meter::kVoltageShift) * meter::kVoltageScale / m);
}

// The answer to one command of a current reading. A status that the request came with counts as a
// failure too.
std::optional<uint8_t> ask(const Chip& chip, std::span<const uint8_t> command) {
    const Hal& request = chip.request();
    if (!chip.writeRead(command, 1) || request.status_code != HalStatusValid) return std::nullopt;
    return request.pword[0];
}

// Both start commands have to be accepted before the two halves are read. The first failure ends
// the sample, so a value is never put together from one good half and one old one.
std::optional<uint32_t> sampleCurrent(const Chip& chip) {
    for (const auto& command : meter::kStartCurrent) {
        if (!ask(chip, command)) return std::nullopt;
    }
    chip.request().pword[0] = 0;
    const std::optional<uint8_t> low = ask(chip, meter::kReadCurrentLow);
    if (!low) return std::nullopt;
    const std::optional<uint8_t> high = ask(chip, meter::kReadCurrentHigh);
    if (!high) return std::nullopt;
    return *low | *high << 8;
}

// Turns a sample into the reading, and tells the card whether that is above its limit.
int finishCurrent(const Chip& chip, uint32_t sample) {
    Hal& request = chip.request();
    SensorInfo& info = *request.pstSensorInfo;
    request.ucSlaveAddr = settings::kSlave;

    const std::optional<uint8_t> gain = ask(chip, settings::kReadGain);
    if (!gain) return -1;
    const std::optional<uint8_t> base = ask(chip, settings::kReadBase);
    if (!base) return -1;
    // One check covers three factors. It must come before the limit is scaled, which divides by
    // M_LSB alone.
    const uint32_t divisor = *base * (*gain & settings::kBaseFactorMask) * info.M_LSB;
    if (divisor == 0) {
        SIVO_LOG(DiagWarning, "ucBase * ucPgaGain * M is equal to zero!");
        return -1;
    }

    const std::optional<uint8_t> limit = ask(chip, settings::kReadLimit);
    if (!limit) return -1;
    info.ucLimitByte = lowByte(*limit * settings::kLimitScale / info.M_LSB);

    // The gain byte has two parts: 0x45 gives the factor 2 from its top two bits and 5 from the
    // rest.
    const uint32_t gainFactor = 1U << (*gain >> settings::kGainExponentShift);
    // With that gain byte, a base of 10 and an M_LSB of 2, the divisor is 100, and a sample of 30
    // gives 30 * 200 * 2 / 100 = 120. The largest product, 65535 * 200 * 8, still fits in 32 bits.
    const uint32_t reading = sample * meter::kCurrentScale * gainFactor / divisor;
    const bool alarm = info.ucLimitByte < reading;
    // Written at each reading, so a current back within its limit sets the alarm byte to 0 again.
    // A limit byte of 2 becomes 100 here, and the 120 above would raise it. If the write fails,
    // the reading is not stored.
    if (!chip.write({settings::kAccess, settings::kRegAlarm, alarm})) return -1;
    return leaveWord(request, reading);
}

}  // namespace

int SIVO_WRENNA_SenRead(Hal* pstHal) {
    const SensorCfg* sensor = sensorFor(pstHal);
    if (!sensor) return -1;

    const SensorCommonCfg& common = sensor->stCommonCfg;
    I2cCfg& route = sensor->pstDevCfg->stI2cCfg;
    pstHal->ucBusNum = route.ucBusNum;

    // A copy: the call below gets its address and may change it, and the sensor's own slot must
    // stay as configured.
    uint8_t slot = privateArea<WrennaSensor>(*sensor).slot;
    if (slot == 0) return reportNoSlot(*pstHal, *sensor);
    Sivo_EmcReadChangeForPCIEQuorn(&slot, &route, pstHal);
    // The slot is tested again because the call may have changed it.
    if (pstHal->status_code == HalStatusNotAvail || slot == 0 || slot > kLastSlot) {
        SIVO_LOG(DiagCritical,
                 "Sivo_EmcReadChangeForPCIEQuorn!!! status_code:%x, slotnum:%x, sensorNum:%x\n",
                 pstHal->status_code, slot, common.usSensorNum);
        return report(*pstHal, HalStatusNotAvail);
    }
    if (!holdsWrennaCard(slot)) return report(*pstHal, HalStatusNotAvail);

    // Made only now, after the call above has had the route in its hands.
    const Chip chip = Chip::asAimed(*pstHal, route, route.ucSwitchLevel);
    const uint8_t dataType = lowByte(common.uiSensorDataType);
    if (dataType == SensorDataTypeVolt) return readVoltage(chip);
    if (dataType == SensorDataTypeWrennaAn) {
        uint32_t sample = 0;
        // This leaves the measuring chip as the slave; finishCurrent changes it to the settings
        // chip.
        if (SIVO_WRENNA_CurrentRead(pstHal, &route, route.ucSwitchLevel, &sample) != 0) return -1;
        return finishCurrent(chip, sample);
    }
    SIVO_LOG(DiagInfo, "Sensor data type 0x%x is out of range!\n", dataType);
    return 0;
}

int SIVO_WRENNA_CurrentRead(Hal* pstHal, const I2cCfg* pstI2cCfg, uint8_t ucSwitchLevel,
                            uint32_t* puiImon) {
    if (!pstHal || !pstI2cCfg || !puiImon) {
        SIVO_LOG(DiagCritical, "Input pointer is NULL! pstHal:%p, pstI2cCfg:%p, puiImon:%p", pstHal,
                 pstI2cCfg, puiImon);
        return -1;
    }
    *puiImon = 0;
    pstHal->ucSlaveAddr = meter::kSlave;
    const Chip chip = Chip::asAimed(*pstHal, *pstI2cCfg, ucSwitchLevel);

    uint32_t samples[meter::kCurrentSamples];
    for (uint32_t& sample : samples) {
        // One failed sample fails the whole reading, and *puiImon stays 0.
        const std::optional<uint32_t> taken = sampleCurrent(chip);
        if (!taken) return -1;
        sample = *taken;
        usleep(meter::kSamplePause);
    }
    // Sorting puts the middle value at index 1, so a single outlier has no effect: 100, 900 and
    // 104 give 104, where the mean would be 368.
    std::qsort(samples, meter::kCurrentSamples, sizeof samples[0], CmpFunc);
    *puiImon = samples[meter::kCurrentSamples / 2];
    return 0;
}
