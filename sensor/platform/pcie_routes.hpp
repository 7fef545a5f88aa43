#pragma once

#include <optional>

#include "platform/board_ids.hpp"
#include "platform/customer_ids.hpp"
#include "sensor/framework/sivo.h"

namespace sivo {

// One read of a PCIe card sensor.
struct PcieRead {
    Hal& request;
    SensorCfg& sensor;
    I2cCfg& route;
    // The route's level when the read began. Like the bus in the request, it follows a rewritten
    // route only at the next read; multiplexers and ports do so at once.
    uint8_t level;
    BoardId board;
    CustomerId customer;
};

bool isKovaGpu(const PcieRead& read);

// Applies the board's rules to the route and the sensor's number. A value ends the read with that
// result.
std::optional<int> adjustRoute(const PcieRead& read);

}  // namespace sivo
