// What the INA3221's readings share.
#pragma once

#include "platform/board_ids.hpp"
#include "sensor/drivers/power_monitor.hpp"
#include "sensor/framework/request.hpp"

namespace sivo::ina3221 {

// Channels count from 1.
constexpr uint8_t kChannels = 3;
constexpr uint8_t shuntRegister(int channel) { return lowByte(2 * channel - 1); }
constexpr uint8_t busRegister(int channel) { return lowByte(2 * channel); }

constexpr double kRailVolts = 12;  // nominal; the bus voltage is not measured for it

// The same 0.01 A a count as shuntAmperes, by steps that round differently, times the rail's volts.
constexpr double railWatts(uint16_t shunt) {
    return zeroIfNegative(shunt) * 163.8 / 16380 * kRailVolts;
}

inline Word readShunt(Hal& request, const I2cCfg& route, uint32_t level, int channel,
                      int line = __builtin_LINE()) {
    request.pucWriteBuf[0] = shuntRegister(channel);
    return readWord(request, route, level, line);
}

// Logs a missing request or route.
[[nodiscard]] bool hasRequestAndRoute(const Hal* request, const I2cCfg* route,
                                      const char* function = __builtin_FUNCTION());

// The watts divided by the sensor's factors, cut to 8 bits, raised to `least`, and then 1 more if
// that leaves over a half. Empty, with the read buffer cleared, for a negative power.
std::optional<uint16_t> roundedReading(Hal& request, double watts, uint8_t least = 0);

// Whether SIVO_DevIna3221FanPowerRead_I2cSwitch knows the board.
bool hasSwitchedFanRail(BoardId id);

}  // namespace sivo::ina3221
