// The power of AMD processors and of their memory. Each reader leaves watts divided by M as 16
// bits, or gives -1; a failure shows in the result rather than in the status.
#pragma once

#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// By EntityInstance: 0x10 both processors, 0x11 the first, 0x12 the second. A processor that is
// absent or does not answer counts 0.
int CPUPowerRead_Zavok(Hal* pstHal);

// What the memory regulators deliver, less the processors' share of it. When that leaves nothing,
// the last value is repeated (1 W at first).
int MEMPowerRead_Zavok(Hal* pstHal);

SIVO_END_DECLS
