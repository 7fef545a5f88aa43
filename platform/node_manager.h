// The firmware's Node Manager client, and what the host shares with the PECI readers without a
// lock.
#pragma once

#include <stdint.h>

#include "platform/linkage.h"

SIVO_BEGIN_DECLS

struct Hal;

// Takes over the sensor that the request's Node Manager fields describe. The result goes to the
// host unchanged.
int nm_register_sensor(struct Hal* pstHal);

// CPU 0's Tjmax in whole degrees, as the host knows it.
extern uint8_t g_ucTjmax_RawTemp;

// Written by a direct processor read: the Tjmax that it got, or 0 when it got none.
extern uint8_t g_ucCpuTmpUpNonCritical;

enum { DimmChannelEntries = 16, DimmChannelNoRequest = 0xFF, DimmChannelNotRead = 0xFF };

// How the host asks for DIMM temperatures while the management engine is in error.
typedef struct DimmChannelTemps {
    uint8_t ucRequest;  // the entry to fill, or DimmChannelNoRequest
    uint8_t aucUnused[7];
    uint8_t aucTaken[DimmChannelEntries];  // element i becomes i when request i is taken
    // Data bytes 0 and 1 of RdPkgConfig for the parameters 0, 2, 4 and 6, or DimmChannelNotRead.
    uint8_t aucResult[DimmChannelEntries][8];
} DimmChannelTemps;

extern DimmChannelTemps g_stDimmChannelTempByPeci;

SIVO_END_DECLS
