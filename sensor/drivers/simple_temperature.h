// Temperature chips that are read by naming one register.
#pragma once

#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// Each leaves whole degrees, two's complement, in byte 0 and clears byte 1.
int SIVO_SenTMP75Read(Hal* pstHal);
int SIVO_SenTMP421Read(Hal* pstHal);
int SIVO_SenLM90Read(Hal* pstHal);
int SIVO_SenTMP401Read(Hal* pstHal);
int SIVO_SenMax6696Read(Hal* pstHal);

SIVO_END_DECLS
