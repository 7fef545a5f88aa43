// The temperature and the power of an Intel processor. No reader here clears the status.
#pragma once

#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// Leaves whole degrees, or with "peci_dts" the negated margin below Tjmax, as two 16-bit words: the
// value's low byte in the first and its high byte in the second. A processor that does not answer
// the ping gives CPU 0's value from g_ucCPU_DIMM_Temp.
int SIVO_SenPeciCPUTempRead(Hal* pstHal);

// SIVO_ReadPeciCPUPower for the data type CPU_MSR_POWER, and -1 for any other.
int SIVO_SenPeciCPUMSRRead(Hal* pstHal);

// Leaves the processor's entry of ausCPUPower divided by M, as 16 bits. An absent processor gives
// -1 and is marked so in the sensor information.
int SIVO_ReadPeciCPUPower(Hal* pstHal);

SIVO_END_DECLS
