#pragma once

#include "platform/pcie_cards.h"
#include "sensor/framework/sivo.h"

namespace sivo {

// Leaves the DPU's hottest point in byte 0. The card's ucSpecTemp becomes the limit that this
// reading is as close to as the most critical point is to its own.
void readDpuCard(Hal& request, PcieCardInfo& card);

}  // namespace sivo
