#pragma once

#include "sensor/framework/hops.hpp"
#include "sensor/platform/pcie_route.h"

namespace sivo {

// A row of a route table, for a slot behind the board's first multiplexer.
constexpr PcieI2CInfo slotRoute(uint8_t bus, uint8_t port) {
    return {bus, 1, {kBoardMultiplexer, 0xFF, 0xFF}, {port, 0xFF, 0xFF}, {}};
}

}  // namespace sivo
