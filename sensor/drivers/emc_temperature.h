// The reader of the EMC1412 and EMC1414 temperature chips.
#pragma once

#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// Leaves whole degrees in byte 0 and clears byte 1. The board, its risers and the sensor's internal
// name can change the register and the route; a device with a "pcie_solt_num" is an NVMe drive and
// is read from the disk service. A riser zone that does not exist gives -1 with status 0.
int SIVO_SenEmcxxxxRead(Hal* pstHal);

SIVO_END_DECLS
