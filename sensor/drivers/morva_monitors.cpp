#include "sensor/drivers/morva_monitors.h"

#include "platform/morva.h"
#include "sensor/drivers/morva.hpp"
#include "sensor/drivers/power_monitor.hpp"
#include "sensor/drivers/setup_writer.hpp"
#include "sensor/framework/hops.hpp"
#include "sensor/framework/lookup.hpp"
#include "sensor/framework/request.hpp"
#include "sensor/framework/scaling.hpp"

using namespace sivo;

namespace {

constexpr char kNoRequestIn[] = "%s pstHal is NULL ";
constexpr char kPathFailed[] = "%s Select route failed, bus:%d addr:(%x,%x) port:(%d,%d)";
constexpr SetupWording kIna220Wording{"SIVO_DevINA220Init", kMonitorWriteFailed, kPathFailed,
                                      "SIVO_DevINA220InitCfg"};
constexpr SetupWording kMp5023Wording{"SIVO_DevMP5023Init", kMonitorWriteFailed, kPathFailed,
                                      "SIVO_DevMP5023InitCfg"};

constexpr double kIna220VoltStep = 0.004;  // above three flag bits
constexpr double kIna220AmpereStep = 9.2e-05;
constexpr double kFpgaVoltStep = 0x1p-13;

struct Mp5023Reading {
    uint32_t type;
    double step;  // in volts, amperes or watts
    Complaint zeroFactor;
};
constexpr Mp5023Reading kMp5023Readings[] = {
    {SensorDataTypeVolt, 0.03125, {kZeroFactorUsed, "SIVO_DevMP5023VoltRead"}},
    {SensorDataTypeCurrent, 0.0625, {kZeroFactor, "SIVO_DevMP5023CurrentRead"}},
    {SensorDataTypePower, 1, {kZeroFactorUsed, "SIVO_DevMP5023PowerRead"}},
};
constexpr uint16_t kMp5023ValueBits = 0x03FF;

// The sensor, with the request prepared for its register on the card; null when there is nothing
// to read.
const SensorCfg* sensorOnCard(Hal* request, const Complaint& noRequest,
                              const Complaint& badIndex = kBadIndex) {
    if (!hasRequest(request, noRequest)) return nullptr;
    const SensorCfg* sensor = sensorAt(*request, badIndex);
    if (!sensor) return nullptr;

    request->status_code = HalStatusValid;
    prepareWordRead(*request, *sensor);
    return aimAtMorvaCard(*request, sensor->pstDevCfg->stI2cCfg) ? sensor : nullptr;
}

void setUpOnce(uint8_t& tried, std::span<const MorvaWrite> writes, const SetupWording& wording) {
    if (tried != 0) return;
    const SetupWriter writer(firstHops(fullRouteHeader(g_astPcieSpePreInfo, 0), 1), wording);
    if (writer.openPath()) {
        for (const MorvaWrite& write : writes) writer.write(write.ucSlaveAddr, write.aucFrame);
    }
    tried = 1;
}

std::optional<Word> readIna220(Hal* request, const I2cCfg* route, uint32_t level,
                               const Complaint& zeroFactor) {
    if (request && route) return readWordToScale(*request, *route, level, zeroFactor);
    SIVO_LOG(DiagCritical, "%s pstI2cCfg or pstHal is NULL ", zeroFactor.operation);
    return std::nullopt;
}

}  // namespace

int SIVO_SenIna220Read(Hal* pstHal) {
    const SensorCfg* sensor =
        sensorOnCard(pstHal, {" pstHal is NULL"}, {"uiTblIndex is error :%d "});
    if (!sensor) return -1;
    setUpOnce(g_bInitINA220Flag, {g_astMorvaINA220DataMap, g_uiMorvaINA220DataMapNum},
              kIna220Wording);

    const I2cCfg& route = sensor->pstDevCfg->stI2cCfg;
    const uint8_t level = route.ucSwitchLevel;
    switch (lowByte(sensor->stCommonCfg.uiSensorDataType)) {
        case SensorDataTypeVolt: return SIVO_DevIna220VoltRead(pstHal, &route, level);
        case SensorDataTypeCurrent: return SIVO_DevIna220CurrentRead(pstHal, &route, level);
        case SensorDataTypePower: return SIVO_DevIna220PowerRead(pstHal, &route, level);
        default: return reject(*pstHal, HalStatusNotAvail);
    }
}

int SIVO_DevIna220VoltRead(Hal* pstHal, const I2cCfg* pstI2cCfg, uint32_t uiSwitchLevel) {
    const auto word = readIna220(pstHal, pstI2cCfg, uiSwitchLevel, {kZeroFactorUsed, __func__});
    return word ? leaveScaledByte(*pstHal, (word->raw >> 3) * kIna220VoltStep) : -1;
}

int SIVO_DevIna220CurrentRead(Hal* pstHal, const I2cCfg* pstI2cCfg, uint32_t uiSwitchLevel) {
    const auto word = readIna220(pstHal, pstI2cCfg, uiSwitchLevel, {kZeroFactor, __func__});
    return word ? leaveScaledByte(*pstHal, word->raw * kIna220AmpereStep) : -1;
}

int SIVO_DevIna220PowerRead(Hal* pstHal, const I2cCfg* pstI2cCfg, uint32_t uiSwitchLevel) {
    // A power step is 20 current steps.
    const auto word = readIna220(pstHal, pstI2cCfg, uiSwitchLevel, {kZeroFactorUsed, __func__});
    return word ? leaveScaledByte(*pstHal, word->raw * 20 * kIna220AmpereStep) : -1;
}

int SIVO_SenMP5023Read(Hal* pstHal) {
    const SensorCfg* sensor = sensorOnCard(pstHal, {kNoRequestIn, __func__});
    if (!sensor) return -1;
    setUpOnce(g_bInitMP5023Flag, {g_astMorvaMP5023DataMap, g_uiMorvaMP5023DataMapNum},
              kMp5023Wording);

    const Mp5023Reading* reading =
        findBy(kMp5023Readings, &Mp5023Reading::type, sensor->stCommonCfg.uiSensorDataType);
    if (!reading) return reject(*pstHal, HalStatusNotAvail);

    const I2cCfg& route = sensor->pstDevCfg->stI2cCfg;
    const auto word = readWordToScale(*pstHal, route, route.ucSwitchLevel, reading->zeroFactor);
    if (!word) return -1;
    return leaveScaledByte(*pstHal, (word->littleEndian() & kMp5023ValueBits) * reading->step);
}

int SIVO_SenFPGAVoltRead(Hal* pstHal) {
    const SensorCfg* sensor = sensorOnCard(pstHal, {kNoRequestIn, __func__});
    if (!sensor) return -1;

    const I2cCfg& route = sensor->pstDevCfg->stI2cCfg;
    const auto word =
        readWordToScale(*pstHal, route, route.ucSwitchLevel, {kZeroFactorUsed, __func__});
    return word ? leaveScaledByte(*pstHal, word->littleEndian() * kFpgaVoltStep) : -1;
}
