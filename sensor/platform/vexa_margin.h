// One reading for the whole VEXA card: how close its most critical part is to that part's limit.
#pragma once

#include "platform/pcie_cards.h"
#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// Leaves 90 minus the smallest margin of the card's sensors and SFP modules, at most 127. A read
// that gets that far also clears the card's alert counters and g_bFlagFan. Gives 0, or -1 for a
// NULL pointer.
int GetUmboVEXACardTemp(Hal* pstHal, uint8_t ucSwitchLevel, const I2cCfg* pstI2cCfg,
                        const PcieCardInfo* pstPcieCardInfo);

// Limits in degrees, in the order of the card's reading points.
extern int32_t g_aiUmboVexaTempSpe[PcieTempRegMax];          // model 2
extern int32_t g_aiUmboVexa2_0SfpTempMap[PcieTempRegMax];    // model 8 with an SFP module
extern int32_t g_aiUmboVexa2_0NoSfpTempMap[PcieTempRegMax];  // model 8 without

typedef struct UmboVexaTempMap {
    uint32_t uiModel;
    int32_t* piLimits;
    uint32_t uiLimitCount;  // only the low byte counts
} UmboVexaTempMap;

// The row of model 8 is set anew at each read.
extern UmboVexaTempMap g_astUmboVexaTempMap[2];

SIVO_END_DECLS
