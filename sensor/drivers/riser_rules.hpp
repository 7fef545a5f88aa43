// Risers wire their slots to the diodes of their temperature chip in different orders.
#pragma once

#include <optional>

#include "platform/board_ids.hpp"
#include "sensor/framework/sivo.h"

namespace sivo {

// The register to read for the sensor. Empty when the riser has no such zone or the slot is empty.
std::optional<uint8_t> riserZoneRegister(BoardId id, const SensorCfg& sensor);

// The same for the risers of the Quorn boards, which have no presence flags.
std::optional<uint8_t> quornZoneRegister(const SensorCfg& sensor);

}  // namespace sivo
