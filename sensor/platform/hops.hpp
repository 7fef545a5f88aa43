// Building routes from their multiplexers.
#pragma once

#include "platform/i2c.h"
#include "sensor/platform/pcie_route.h"

namespace sivo {

// One multiplexer of a route, with the byte that selects its port.
struct Hop {
    uint8_t multiplexer;
    uint8_t port;
};

constexpr bool hasRoomForHop(uint8_t level) { return level < I2cMaxSwitchLevel; }

// Puts the hop behind the first `level` multiplexers of an I2cCfg or an I2cMsgHdr, whose own level
// stays. False, with nothing written, when there is no room.
template <typename Route>
bool addHop(Route& route, uint8_t level, Hop hop) {
    if (!hasRoomForHop(level)) return false;
    route.ucSwitchSlave[level] = hop.multiplexer;
    route.PortVal[level] = hop.port;
    return true;
}

// The same behind all of the route's multiplexers, and the route becomes one level longer.
template <typename Route>
bool appendHop(Route& route, Hop hop) {
    if (!addHop(route, route.ucSwitchLevel, hop)) return false;
    ++route.ucSwitchLevel;
    return true;
}

// A row of a route table, for a slot behind the board's first multiplexer.
constexpr PcieI2CInfo slotRoute(uint8_t bus, uint8_t port) {
    return {bus, 1, {0xE0, 0xFF, 0xFF}, {port, 0xFF, 0xFF}, {}};
}

}  // namespace sivo
