// The INA3221's sensor read, its readings of one register, and the GPU power.
#include "sensor/drivers/ina3221.h"

#include <algorithm>

#include "platform/gpu.h"
#include "sensor/drivers/ina3221.hpp"
#include "sensor/framework/lookup.hpp"
#include "sensor/framework/private_areas.hpp"
#include "sensor/framework/scaling.hpp"
#include "sensor/framework/sensor_log.hpp"

using namespace sivo;
using namespace sivo::ina3221;

namespace {

// This is not the list of the same name in ina219.cpp; only kZavok0101 is on both.
constexpr BoardId kMovableBackplaneBoards[] = {board::kZavok0101, board::kZavok0201};

// Asked only when gpuMonitors finds no monitors to read. kBirchTovra therefore always uses the
// service, the others only when their node type is neither 1 nor 2.
constexpr BoardId kGpuServiceBoards[] = {
    board::k82050409,       board::k82050308,       board::kCedarAmd,
    board::kCedarIntel1506, board::kCedarIntel1507, board::k82050507,
    board::kAlder,          board::kActon,          board::kBirchTovra};

struct GpuMonitor {
    uint8_t port;
    uint8_t channels;  // in use, from channel 1 on
};
using GpuMonitors = std::span<const GpuMonitor>;

// Type 2 sums 16 channels over seven ports, type 1 sums 8 channels over three.
constexpr GpuMonitor kNodeType2Monitors[] = {{2, 3}, {3, 3}, {4, 3}, {5, 1},
                                             {6, 3}, {7, 2}, {8, 1}};
constexpr GpuMonitor kNodeType1Monitors[] = {{2, 3}, {6, 3}, {7, 2}};

// A node type that cannot be read matches nothing, so gpuMonitors then returns an empty list and
// the GPU service is the only source left.
bool isNodeType(uint8_t wanted) {
    uint8_t type = 0;
    return TARN_GetNodeBoardId(&type) == 0 && type == wanted;
}

GpuMonitors gpuMonitors(BoardId id) {
    if (id == board::kBirchTovra) return {};
    if (isNodeType(2)) return kNodeType2Monitors;
    if (isNodeType(1)) return kNodeType1Monitors;
    return {};
}

// Adds up the 12 V rails of all monitored channels, or takes the service's total. One refused read
// discards the whole sum, so a partial total is not returned.
std::optional<double> gpuWatts(Hal& request, I2cCfg& route, uint32_t level) {
    const GpuMonitors monitors = gpuMonitors(board::current());
    if (monitors.empty()) {
        if (CheckNeedGpuTotalPower() != 1) return std::nullopt;
        return GPU_GetGpuTotalPower();
    }

    double watts = 0;
    for (const GpuMonitor& monitor : monitors) {
        // Written into the caller's route, since readWord takes the port from there.
        // SIVO_SenIna3221Read has a PortRestorer around this sweep; a direct caller does not.
        route.PortVal[0] = monitor.port;
        for (int channel = 1; channel <= monitor.channels; ++channel) {
            const Word shunt = readShunt(request, route, level, channel);
            if (shunt.outcome.refused()) return std::nullopt;
            // A raw 1000 is 10 A, which adds 120 W.
            watts += railWatts(shunt.raw);
        }
    }
    return watts;
}

uint32_t powerOfTen(int exponent) {
    // 10^9 is the largest power of ten that fits in 32 bits, while a nibble can ask for 10^15. As
    // a divisor the maximum turns any 16-bit reading into 0.
    if (exponent > 9) return UINT32_MAX;
    uint32_t power = 1;
    for (int digit = 0; digit < exponent; ++digit) power *= 10;
    return power;
}

uint8_t dataType(const SensorCfg& sensor) { return lowByte(sensor.stCommonCfg.uiSensorDataType); }

int refuseDataType(const SensorCfg& sensor) {
    logUnsupportedType(dataType(sensor));
    return -1;
}

int readOnFennel(Hal* request, const SensorCfg& sensor) {
    const I2cCfg* route = &sensor.pstDevCfg->stI2cCfg;
    const uint8_t level = route->ucSwitchLevel;
    // The name is tested before the data type, so this sensor sums the three channels whatever
    // type it is configured with.
    if (equalsIgnoringCase(sensor.stCommonCfg.szSensorInternalName, "SYS_12V_A")) {
        return SIVO_DEVIna3221_SYS12VCurr_Read_Fennel(request, route, sensor.aucPriCfg, level);
    }

    const auto& factors = privateArea<Ina3221Sensor>(sensor);
    // A factor of 0 counts as 1, which avoids a division by zero and a scale that would make every
    // reading 0. The SYS_12V_A reading above gets the raw private area and does not pass through
    // these minimums.
    const auto divisor = std::max<uint8_t>(factors.mValue, 1);
    const auto shunt = std::max<uint8_t>(factors.resistorMilliohms, 1);
    const auto scale = std::max<uint16_t>(factors.reValueConverted, 1);
    switch (dataType(sensor)) {
        case SensorDataTypeVolt:
            return SIVO_DEVIna3221VoltRead_Fennel(request, route, level, divisor, scale);
        case SensorDataTypeCurrent:
            return SIVO_DEVIna3221CurrRead_Fennel(request, route, level, shunt, divisor, scale);
        case SensorDataTypeFan: return SIVO_DEVIna3221FanPowerRead_Fennel(request, route, level);
        default: return refuseDataType(sensor);
    }
}

int readByDataType(Hal* request, const SensorCfg& sensor, BoardId id) {
    // Not const, because the disk and GPU powers write to the route.
    I2cCfg* route = &sensor.pstDevCfg->stI2cCfg;
    const uint8_t level = route->ucSwitchLevel;
    switch (dataType(sensor)) {
        case SensorDataTypeVolt: return SIVO_DEVIna3221VoltRead(request, route, level);
        case SensorDataTypeCurrent: return SIVO_DEVIna3221CurrRead(request, route, level);
        case SensorDataTypePower: return SIVO_DEVIna3221PowerRead(request, route, level);
        case SensorDataTypeFan:
            return hasSwitchedFanRail(id)
                       ? SIVO_DevIna3221FanPowerRead_I2cSwitch(request, route, level)
                       : SIVO_DevIna3221FanPowerRead(request);
        case SensorDataTypeHddPower: return SIVO_DevIna3221HDDTotalPowerRead(request, route, level);
        case SensorDataTypeGpuPower: return SIVO_DEVIna3221GPUPowerRead(request, route, level);
        default: return refuseDataType(sensor);
    }
}

}  // namespace

bool ina3221::hasRequestAndRoute(const Hal* request, const I2cCfg* route, const char* function) {
    if (request && route) return true;
    SIVO_LOG(DiagCritical, "%s pstI2cCfg or pstHal is NULL\n", function);
    return false;
}

// Callers have to rule out an M of 0 first, as it is not checked here. With exact = 12.7 the whole
// part is 12 and the result 13, while 12.5 stays 12. With `least` = 1, a 0.3 becomes 1 and is not
// raised again. 255.6 gives 256, which is why the result has 16 bits.
std::optional<uint16_t> ina3221::roundedReading(Hal& request, double watts, uint8_t least) {
    const double exact = dividedByFactors(watts, *request.pstSensorInfo);
    if (exact < 0) {
        storeU16(request.pword, 0);
        return std::nullopt;
    }
    const uint8_t whole = std::max(lowByte(saturate<uint32_t>(exact)), least);
    return lowWord(exact - whole > 0.5 ? whole + 1 : whole);
}

int SIVO_SenIna3221Read(Hal* pstHal) {
    const SensorCfg* sensor = sensorFor(pstHal, __func__);
    if (!sensor) return -1;

    I2cCfg& route = sensor->pstDevCfg->stI2cCfg;
    aimAtRegisterOf(*pstHal, *sensor);

    const BoardId id = board::current();
    // Has to leave before the next step, which would add this board's shunt resistance to the
    // slave address.
    if (id == board::kFennel) return readOnFennel(pstHal, *sensor);

    // Only that board takes "resistor_mo" as a resistance; for the others it is an address offset.
    pstHal->ucSlaveAddr += privateArea<Ina3221Sensor>(*sensor).resistorMilliohms;
    // Covers the port set below as well as the ports that a GPU power sweep writes, because the
    // route is the device's own configuration.
    const PortRestorer restorer(route);
    if (board::isOneOf(id, kMovableBackplaneBoards)) route.PortVal[0] = backplanePort(route);
    return readByDataType(pstHal, *sensor, id);
}

int SIVO_DEVIna3221VoltRead(Hal* pstHal, const I2cCfg* pstI2cCfg, uint32_t uiSwitchLevel) {
    const Word millivolts = readWord(*pstHal, *pstI2cCfg, uiSwitchLevel);
    if (millivolts.outcome.refused()) return -1;

    // The register holds millivolts, so the shift divides by 64: 12000 mV gives 187. From 16384 mV
    // on the byte starts again at 0.
    const uint8_t reading = lowByte(millivolts.raw >> 6);
    // 0xFF is a voltage of 16320 to 16383 mV, but a word of all ones gives it too (0xFFFF >> 6 =
    // 1023, low byte 255). It is logged and still returned as the reading.
    if (reading == 0xFF) {
        SIVO_LOG(DiagCritical, "SIVO_DEVIna3221VoltRead: %#x, ucTemp[0]=%#x, ucTemp[1]=%#x\n",
                 reading, highByte(millivolts.raw), lowByte(millivolts.raw));
    }
    return leaveByte(*pstHal, reading);
}

int SIVO_DEVIna3221CurrRead(Hal* pstHal, const I2cCfg* pstI2cCfg, uint32_t uiSwitchLevel) {
    const Word shunt = readWord(*pstHal, *pstI2cCfg, uiSwitchLevel);
    if (shunt.outcome.refused()) return -1;

    // One count is 0.01 A, so a raw 3200 is 32 A and reads 3200 / 32 = 100.
    const double centiamperes = shuntAmperes(zeroIfNegative(shunt.raw)) * 100;
    return leaveByte(*pstHal, saturate<uint32_t>(centiamperes / 32));
}

int SIVO_DEVIna3221PowerRead(Hal* pstHal, const I2cCfg* pstI2cCfg, uint32_t uiSwitchLevel) {
    if (!isGiven(pstHal, "pstHal") || !isGiven(pstI2cCfg, "pstI2cCfg")) return -1;
    const SensorInfo& info = *pstHal->pstSensorInfo;
    if (!isDivisor(info.M_LSB)) return -1;

    const Word word = readWord(*pstHal, *pstI2cCfg, uiSwitchLevel);
    if (word.outcome.refused()) return -1;

    // The bytes are taken in the opposite order from the voltage and current readings.
    uint32_t power = word.littleEndian();
    // Multiplying first keeps the precision, and 65535 * 1000 still fits in 32 bits. A word of
    // 10535 becomes 1000.
    if (board::current() == board::kCedarIntel1507) power = power * 1000 / 10535;

    // Here the low nibble scales the reading and the high one B, the other way round from IPMI.
    // The difference may wrap.
    const uint32_t offset = info.ucB_LSB * powerOfTen(info.ucRBExp >> 4);
    // With ucRBExp = 0x21, B = 3 and M = 2, a word of 5000 gives (5000 / 10 - 3 * 100) / 2 = 100.
    // Each division drops its remainder.
    return leaveByte(*pstHal, (power / powerOfTen(info.ucRBExp & 0x0F) - offset) / info.M_LSB);
}

int CheckNeedGpuTotalPower() { return board::isOneOf(board::current(), kGpuServiceBoards) ? 1 : 0; }

int SIVO_DEVIna3221GPUPowerRead(Hal* pstHal, I2cCfg* pstI2cCfg, uint32_t uiSwitchLevel) {
    if (!hasRequestAndRoute(pstHal, pstI2cCfg)) return -1;
    setReadLengths(*pstHal, 2);

    const std::optional<double> watts = gpuWatts(*pstHal, *pstI2cCfg, uiSwitchLevel);
    if (!watts) return -1;
    // Tested after the sweep but before roundedReading, which divides by M. The buffer is cleared
    // so that no earlier bytes pass for a reading.
    if (pstHal->pstSensorInfo->M_LSB == 0) {
        storeU16(pstHal->pword, 0);
        SIVO_LOG(DiagCritical, "SIVO_DEVIna3221GPUPowerRead: Using 0 as divisor! iMVal = 0.");
        return -1;
    }
    const std::optional<uint16_t> reading = roundedReading(*pstHal, *watts);
    return reading ? leaveByte(*pstHal, *reading) : -1;
}
