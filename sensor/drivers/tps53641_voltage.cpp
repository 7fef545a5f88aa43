#include "sensor/drivers/tps53641_voltage.h"

#include "platform/cpld.h"
#include "platform/regulators.h"
#include "sensor/drivers/pmbus.hpp"
#include "sensor/drivers/tps53641_regulator.hpp"
#include "sensor/framework/request.hpp"

using namespace sivo;
using namespace sivo::tps53641;

namespace {

// ---- One rail

// Whether the word in the read buffer is that of a rail which is switched off.
bool isOff(const Hal& request, uint8_t format) {
    const uint16_t code = format == kFixedPoint ? loadU16(request.pword) : request.pword[0];
    return code == 0 && request.status_code == HalStatusValid;
}

// Turns the word in the read buffer into a one-byte reading; gives the reader's result.
int convert(Hal& request, uint8_t format, uint8_t m) {
    uint32_t centivolts = 0;
    switch (format) {
        case kVid10mV: centivolts = vidSteps(request.pword[0]); break;
        case kVid5mV: centivolts = vidSteps(request.pword[0]) / 2; break;
        case kFixedPoint: centivolts = loadU16(request.pword) * 100U / 256; break;
        default: return rejectFormat(format);
    }
    if (m == 0) return -1;
    request.pword[0] = lowByte(centivolts / m);
    return 0;
}

bool hostIsPowered() {
    uint8_t state = 0;
    return g_HALCPLDHandle[CpldHandleInstalledWord] != 0 && TARN_GetPowerSta(&state) == 0 &&
           state != 0;
}

std::optional<uint16_t> readByVoutMode(const Regulator& regulator) {
    const Hal& request = regulator.request();
    if (regulator.read(pmbus::kVoutMode, 1).refused()) return std::nullopt;
    const uint8_t mode = request.pword[0];
    if (regulator.read(regulator.command(), 2).refused()) return std::nullopt;

    const uint16_t word = loadU16(request.pword);
    if (word == 0 && request.status_code == HalStatusValid) return 0;
    const uint8_t m = regulator.settings().mValue;
    if (m == 0) return std::nullopt;
    return truncatedWord(pmbus::linear16(word, mode) * 100 / m);
}

// ---- Merged rails

constexpr int kSensors = -1;  // in a rail: "reg_number_offset" or "page_number" holds

struct Rail {
    enum Coding : uint8_t { kSensorsCoding, kAlways5mV };  // the latter without "m_value"

    int8_t slaveOffset;  // from the device's first slave
    int8_t page;
    Coding coding;
    uint8_t lowest;  // the range of its reading
    uint8_t highest;
};

constexpr Rail kCpuRails[] = {
    {12, 0, Rail::kSensorsCoding, 81, 121},               // PVCCIO
    {kSensors, 0, Rail::kAlways5mV, 72, 110},             // PVCCIN
    {kSensors, kSensors, Rail::kSensorsCoding, 45, 121},  // PVCCSA
};

constexpr Rail kDimmRails[] = {
    {kSensors, kSensors, Rail::kSensorsCoding, 118, 138},  // 2.5 V of channels A to C
    {8, kSensors, Rail::kSensorsCoding, 118, 138},         // 2.5 V of channels D to F
    {kSensors, 0, Rail::kAlways5mV, 108, 132},             // VDDQ of channels A to C
    {8, 0, Rail::kAlways5mV, 108, 132},                    // VDDQ of channels D to F
};

constexpr uint16_t kInRange = 1 << 0;
constexpr uint16_t kOutOfRange = 1 << 1;

// Leaves the rail's word in the read buffer. Good only when both of its transfers were.
Outcome readRail(const Regulator& regulator, uint8_t firstSlave, const Rail& rail) {
    const Tps53641Sensor& settings = regulator.settings();
    const int offset = rail.slaveOffset == kSensors ? settings.registerOffset : rail.slaveOffset;
    const int page = rail.page == kSensors ? settings.page : rail.page;
    regulator.request().ucSlaveAddr = lowByte(firstSlave + offset);
    const Outcome paged = regulator.write(pmbus::kPage, lowByte(page));
    if (paged.refused()) return paged;
    const Outcome read = regulator.read(regulator.command(), 2);
    // Without its page the word may be another page's.
    return paged || read.refused() ? read : paged;
}

int convertRail(Hal& request, const Tps53641Sensor& settings, const Rail& rail) {
    if (rail.coding == Rail::kAlways5mV) return convert(request, kVid5mV, 1);
    if (settings.vrState == kFixedPoint) return rejectFormat(settings.vrState);
    return convert(request, settings.vrState, settings.mValue);
}

int readMerged(const Regulator& regulator, const I2cCfg& route, std::span<const Rail> rails) {
    Hal& request = regulator.request();
    uint8_t values[std::size(kDimmRails)] = {};
    bool off = false;
    bool allRead = true;
    for (size_t i = 0; i < rails.size(); ++i) {
        const Outcome read = readRail(regulator, route.ucDeviceSlave[0], rails[i]);
        if (read.refused()) return -1;
        allRead = allRead && read;
        off = isOff(request, kVid5mV);
        if (!off && convertRail(request, regulator.settings(), rails[i]) != 0) return -1;
        values[i] = request.pword[0];
    }
    if (off) return 0;  // the last rail speaks for the group
    // A rail that was not read holds an old byte, which says nothing about its voltage; the status
    // that its transfer left tells the host.
    if (!allRead) return 0;

    uint16_t statusWord = 0;
    JudgeVoltValueIsNormal(&statusWord, values, &request, sensorAt(request));
    return 0;
}

bool areInRange(std::span<const Rail> rails, const uint8_t* values) {
    for (size_t i = 0; i < rails.size(); ++i) {
        if (values[i] < rails[i].lowest || values[i] > rails[i].highest) return false;
    }
    return true;
}

void recordDiagnosis(const SensorCommonCfg& sensor, const uint8_t* values) {
    constexpr int kCodes[] = {160, 2, 2};
    if (sensor.uiSensorDataType == SensorDataTypeDimmVoltMerge) {
        VYR_AddSbeComStrMsg(kCodes[0], kCodes[1], kCodes[2],
                            "SensorNum %d DIMMVoltValue ERROR: 2.5V ABC %#x,2.5V DEF %#x,"
                            "1.2VDDQ ABC %#x ,1.2VDDQ DEF %#x\n",
                            sensor.usSensorNum, values[0], values[1], values[2], values[3]);
    } else {
        VYR_AddSbeComStrMsg(kCodes[0], kCodes[1], kCodes[2],
                            "SensorNum %d CPUVoltValue ERROR: PVCCIO %#x,PVCCIN %#x,PVCCSA %#x\n",
                            sensor.usSensorNum, values[0], values[1], values[2]);
    }
}

}  // namespace

int SIVO_DevTps53641VoltReading(Hal* pstHal, const I2cCfg* pstI2cCfg, uint8_t ucSwitchLevel) {
    const auto regulator = Regulator::of(pstHal, pstI2cCfg, ucSwitchLevel);
    if (!regulator) return -1;
    const Tps53641Sensor& settings = regulator->settings();

    const bool drivesGpio = usesGpioA2(board::current());
    if (drivesGpio) SetGpioA2Low();
    if (settings.page != kNoPage && regulator->write(pmbus::kPage, settings.page).refused()) {
        return -1;
    }
    if (regulator->read(regulator->command(), 2).refused()) return -1;
    if (isOff(*pstHal, settings.vrState)) return 0;
    if (convert(*pstHal, settings.vrState, settings.mValue) != 0) return -1;
    if (drivesGpio) SetGpioA2High();  // every earlier way out leaves the pin low
    return 0;
}

int SIVO_DevTps53641VoltReading_VOUT_Mode(Hal* pstHal, const I2cCfg* pstI2cCfg,
                                          uint8_t ucSwitchLevel) {
    const auto regulator = Regulator::of(pstHal, pstI2cCfg, ucSwitchLevel);
    if (!regulator || !hostIsPowered()) return -1;

    const uint16_t earlier = loadU16(pstHal->pword);
    const auto reading = readByVoutMode(*regulator);
    storeU16(pstHal->pword, reading.value_or(earlier));
    return reading ? 0 : -1;
}

int SIVO_DevTps53641VoltReading_CPU_MERGE(Hal* pstHal, const I2cCfg* pstI2cCfg,
                                          uint8_t ucSwitchLevel) {
    const auto regulator = Regulator::of(pstHal, pstI2cCfg, ucSwitchLevel);
    return regulator ? readMerged(*regulator, *pstI2cCfg, kCpuRails) : -1;
}

int SIVO_DevTps53641VoltReading_DIMM_MERGE(Hal* pstHal, const I2cCfg* pstI2cCfg,
                                           uint8_t ucSwitchLevel) {
    const auto regulator = Regulator::of(pstHal, pstI2cCfg, ucSwitchLevel);
    return regulator ? readMerged(*regulator, *pstI2cCfg, kDimmRails) : -1;
}

void JudgeVoltValueIsNormal(uint16_t* usReading, const uint8_t* aucVoltValue, Hal* pstHal,
                            const SensorCfg* pstSensorCfg) {
    if (!usReading || !aucVoltValue || !pstHal || !pstSensorCfg) {
        SIVO_LOG(DiagCritical, "%s pstHal or pstSensorCfg or usReading is NULL\n", __func__);
        return;
    }
    bool inRange = false;
    switch (pstSensorCfg->stCommonCfg.uiSensorDataType) {
        case SensorDataTypeCpuVoltMerge: inRange = areInRange(kCpuRails, aucVoltValue); break;
        case SensorDataTypeDimmVoltMerge: inRange = areInRange(kDimmRails, aucVoltValue); break;
        default: return;
    }
    if (!inRange) recordDiagnosis(pstSensorCfg->stCommonCfg, aucVoltValue);

    const uint16_t otherBits = lowWord(*usReading & ~(kInRange | kOutOfRange));
    *usReading = otherBits | (inRange ? kInRange : kOutOfRange);
    pstHal->pword[0] = lowByte(*usReading);
}
