// The temperatures of the VEXA card's parts.
#pragma once

#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// The beginning of the internal name selects the part: "VEXA_DIMM_Temp", "VEXA_SFP_Temp",
// "VEXA_CPU_Temp", "VEXA_FPGA_Temp" or "VEXA_NVME_Temp". Leaves whole degrees in byte 0; -1 when no
// such card is fitted.
int SIVO_SenEmcUMBOVEXARead(Hal* pstHal);

// Bad readings in a row, up to 10. At 10 the reader raises g_bFlagFan.
extern uint8_t g_ucVexa2_0VEXA_CPUAlertTime;
extern uint8_t g_ucVexa2_0VEXA_DIMMAlertTime;
extern uint8_t g_ucVexa2_0VEXA_FPGAAlertTime;
extern uint8_t g_ucVexa2_0VEXA_SFPAlertTime;

// The temperature registers of the card's two DIMMs and two SFP modules.
extern uint8_t g_aucDIMMAddr[2];
extern uint8_t g_aucSFPAddr[2];

SIVO_END_DECLS
