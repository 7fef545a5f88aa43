// Building routes from their multiplexers. A `Route` is an I2cCfg, an I2cMsgHdr or a table's row
// with the same fields.
#pragma once

#include <algorithm>

#include "platform/i2c.h"
#include "sensor/framework/sivo.h"

namespace sivo {

// The multiplexer at the head of most of a board's buses.
constexpr uint8_t kBoardMultiplexer = 0xE0;

// One multiplexer of a route, with the byte that selects its port.
struct Hop {
    uint8_t multiplexer;
    uint8_t port;
};

constexpr bool hasRoomForHop(uint8_t level) { return level < I2cMaxSwitchLevel; }

// Puts the hop behind the first `level` multiplexers of the route, whose own level stays. False,
// with nothing written, when there is no room.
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

// Gives the route the other's bus, level and all three multiplexers. Its slaves stay.
template <typename Route>
void takeRoute(I2cCfg& route, const Route& other) {
    route.ucBusNum = other.ucBusNum;
    route.ucSwitchLevel = other.ucSwitchLevel;
    std::ranges::copy(other.ucSwitchSlave, route.ucSwitchSlave);
    std::ranges::copy(other.PortVal, route.PortVal);
}

// The header with all three multiplexers of the route, whatever its level. The level is not
// checked.
template <typename Route>
constexpr I2cMsgHdr fullRouteHeader(const Route& route, uint8_t slave) {
    return {route.ucBusNum,
            slave,
            route.ucSwitchLevel,
            {route.ucSwitchSlave[0], route.ucSwitchSlave[1], route.ucSwitchSlave[2]},
            {route.PortVal[0], route.PortVal[1], route.PortVal[2]},
            {}};
}

// The header with zeros for the multiplexers beyond the first `hops`.
inline I2cMsgHdr firstHops(I2cMsgHdr header, uint8_t hops) {
    for (uint8_t level = hops; hasRoomForHop(level); ++level) addHop(header, level, {0, 0});
    return header;
}

}  // namespace sivo
