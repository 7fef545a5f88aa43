// Sensors that the management engine's Node Manager supplies, and what it last reported.
#pragma once

#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// Registers the sensor with the Node Manager client and gives that client's result.
int SIVO_SenNodeManagerInit(Hal* pstHal);

// For the time that the management engine is in error: asks the processor itself over PECI.
// Leaves the temperature as SIVO_SenPeciCPUTempRead does, or the positive margin below Tjmax when
// the sensor has no "peci_Index" or no "peci_parameter". A memory entity leaves no reading, and
// serves g_stDimmChannelTempByPeci instead.
int SIVO_SenReadPeciWhileMEError(Hal* pstHal);

// Serves the request in g_stDimmChannelTempByPeci, if there is one. pvPriCfg is the aucPriCfg of a
// NODE_MANAGER sensor. Gives -1 for a request out of range and for a bad completion code.
int SIVO_SenReadDimmTempByPeciWhileMEError(const void* pvPriCfg);

// The host fills this with the Node Manager's report, in whole degrees: CPU 0's margin below Tjmax
// in bytes 0 and 1, and DIMM n in byte NmDimmAt + NmDimmStride * n. 0xFD to 0xFF mean "no value".
enum { NmDimmAt = 32, NmDimmStride = 8, NmDimmCount = 128 };
extern uint8_t g_ucCPU_DIMM_Temp[NmDimmAt + NmDimmStride * NmDimmCount];

// Each takes a value from that report, and leaves 0 when there is none. The first two leave CPU 0's
// temperature and its negated margin as SIVO_SenPeciCPUTempRead does.
void NM_TempGetCPU0(Hal* pstHal);
void NM_TempGetCPU0_DTS(Hal* pstHal);
void NM_TempGetDIMM_CPU0_CHn(uint8_t ucEntry, uint8_t* pucTemp);

SIVO_END_DECLS
