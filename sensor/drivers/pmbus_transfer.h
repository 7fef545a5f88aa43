// PMBus with packet error checking (PEC), for power supplies and hot-swap controllers.
#pragma once

#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// Writes the write buffer and reads uiReadLen (at most 3) data bytes and their PEC into pword,
// once. Bus and slave are the request's, the multiplexers those of the sensor or device that
// uiTblIndex names. Adds the PEC byte to uiReadLen. Gives 0 or -1; only a PEC mismatch writes
// status_code.
int SIVO_DevPMBusRWI2c(Hal* pstHal);

// Puts the PEC of the command in byte 0 of the write buffer into byte 1; gives 0.
int SIVO_DevPMBusCalcPec(Hal* pstHal);

SIVO_END_DECLS
