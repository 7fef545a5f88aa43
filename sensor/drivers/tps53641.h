// The TPS53641 voltage regulator's sensor read.
#pragma once

#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// Aims the request at the sensor's controller and runs the reader of its data type. A reader's
// failure shows in the status. The exceptions give -1 and set no status: a failed VOUT_MODE_VOLT
// reader, an unknown data type, and an AMD board while its APML monitor is stopped.
int SIVO_SenTps53641Read(Hal* pstHal);

SIVO_END_DECLS
