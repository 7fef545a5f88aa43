// The NVME_GALEN sensor: the hottest drive behind the NVMe risers or the daughter board.
// Made for exactly two sensors, with "location" 0 and 1.
#pragma once

#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// Appends the fitted NVMe risers to the controller map, which lasts as long as the process.
void NVMeControllerInit(void);

// Calls NVMeControllerInit and gives 0.
int NVMeTempInit_Yarra(Hal* pstHal);

// Leaves whole degrees in one byte. When no drive gives a reading that byte is 0, and the status is
// left as it was unless a multiplexer failed.
int NVMeTempRead_Yarra(Hal* pstHal);

SIVO_END_DECLS
