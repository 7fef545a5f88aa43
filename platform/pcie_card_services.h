// Values of PCIe cards that the firmware holds itself, or takes from the library.
#pragma once

#include <stdint.h>

#include "platform/linkage.h"

SIVO_BEGIN_DECLS

// Gives 0 when the storage service has a temperature for the sensor, and has put it in the buffer.
int GetPCIETempOfStorage(const char* sensorName, uint8_t* readBuffer);

typedef struct PcieCardTempInfo {
    uint8_t ucUnused0;
    uint8_t ucTemp;  // whole degrees
} PcieCardTempInfo;

// Of 5G accelerator cards; row k - 1 is slot index k.
enum { PcieCardTempSlots = 8 };
extern PcieCardTempInfo g_astPCIECardTempInfo[PcieCardTempSlots];

typedef struct NicMacAddress {
    uint8_t ucUnused0;
    char szMac[32];
} NicMacAddress;

// Written by the library, for the ports of the network card that tells its addresses over I2C.
enum { NicMacPorts = 4 };
extern NicMacAddress g_astNICMacAdress[NicMacPorts];

SIVO_END_DECLS
