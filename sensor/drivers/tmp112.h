// The TMP112 inlet temperature chip.
#pragma once

#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// On some boards, rewrites the configuration of a chip that is shut down.
int SIVO_SenTMP112Init(Hal* pstHal);

// Leaves whole degrees in 16 bits. Below zero it gives 0, except on the Quorn board 0x62033803.
int SIVO_SenTMP112Read(Hal* pstHal);

SIVO_END_DECLS
