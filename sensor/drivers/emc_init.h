// Start-up configuration of the EMC1412 and EMC1414 temperature chips.
#pragma once

#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// Each writes "critical_temp_limit" to the chip's limit registers. A failed transfer shows in the
// status and does not stop the remaining ones.
int SIVO_DevEmc1412Init(Hal* pstHal);
int SIVO_DevEmc1414Init(Hal* pstHal);
int SIVO_DevEmc1414Init_Inlet(Hal* pstHal);

// Only masks the chip's alert output.
int SIVO_DevEmc1414_Wenlo_Init(Hal* pstHal);

// 1 when SIVO_DevEmc1414Init_Inlet found a board that has its inlet on the third external diode.
extern uint8_t g_isQuarrInlet;

SIVO_END_DECLS
