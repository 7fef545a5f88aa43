// The temperature of a GPU or accelerator card, in the way that its model code calls for.
#pragma once

#include "platform/pcie_cards.h"
#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// Reads the card's reading points on the request's bus and leaves whole degrees. Of plain registers
// the hottest good point counts; of a maker's protocol, as a rule, the last point. A card without
// reading points gets the status 0xFF. Gives 0, or -1 for a NULL pointer.
int GetGPUTemp(Hal* pstHal, uint8_t ucSwitchLevel, const I2cCfg* pstI2cCfg,
               const PcieCardInfo* pstPcieCardInfo);

SIVO_END_DECLS
