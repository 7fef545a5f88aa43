// Exercises the EEPROMs of the board's FRU devices. No device type is bound to it.
#pragma once

#include <stdint.h>

#include "platform/linkage.h"

SIVO_BEGIN_DECLS

// Each call takes the next of the FRU ids 0 to 17, reads the first four bytes of that device's
// EEPROM, which must have two-byte addresses, and writes them back. It reports nothing.
// `uiBmcInstance` is an index into g_BMCInfo. Call it from one thread.
void SIVO_SenEEPROMStatusRead_Fennel(uint32_t uiBmcInstance);

SIVO_END_DECLS
