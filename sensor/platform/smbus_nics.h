// The network card that tells its ports' MAC addresses over I2C.
#pragma once

#include <stdint.h>

#include "platform/i2c.h"
#include "platform/linkage.h"

SIVO_BEGIN_DECLS

// Publishes the addresses in g_astNICMacAdress, once for the life of the process. The header leads
// to the card through ucSwitchLevel multiplexers, at most 2, and already counts the card's own as
// one more; its slave and that multiplexer are filled in here. Gives 0 once published, else -1.
int GetSpecialNICMacAddress(uint8_t ucSwitchLevel, I2cMsgHdr* pstI2cDeviceCfg);

SIVO_END_DECLS
