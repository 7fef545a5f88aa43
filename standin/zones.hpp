// The zone data starts zeroed; set its fields directly.
#pragma once

#include "platform/zones.h"

namespace standin {

// Says which of the front zone's ports carry a chip, in row g_ucIndex.
void fitFrontZoneChips(bool port2, bool port3, bool port4);

}  // namespace standin
