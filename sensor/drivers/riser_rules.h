// How the fitted risers change where a PCIe slot's temperature is found.
#pragma once

#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// For the Quorn boards' risers: may renumber the slot, rewrite the route's first port, or set the
// status to "not available" when the riser has no such slot. No pointer may be NULL.
void Sivo_EmcReadChangeForPCIEQuorn(uint8_t* pucPcieSlotNum, I2cCfg* pstI2cCfg, Hal* pstHal);

// For the Dunmore board's risers that have a multiplexer of their own: rewrites the route of the
// named sensor, and its register in byte 0 of the write buffer. Gives 0.
int SIVO_SenReadForDunmoreNewRiser(const char* szInternalName, I2cCfg* pstI2cCfg,
                                   uint8_t** ppucWriteBuf);

typedef struct RiserSlotPresence {
    uint8_t ucSlot;
    uint8_t aucCpldAddr[2];  // of a flag that is 1 for a filled slot; little-endian
} RiserSlotPresence;

// Row n - 1 is slot n.
enum { RiserSlotCount = 8 };
extern RiserSlotPresence g_astRiserSlotPreTbl[RiserSlotCount];

SIVO_END_DECLS
