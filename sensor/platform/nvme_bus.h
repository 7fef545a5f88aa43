// The hottest NVMe drive on one bus.
#pragma once

#include <stdint.h>

#include "platform/linkage.h"

SIVO_BEGIN_DECLS

// Values of NvmeBusConf's ucKind. A riser's kind is its type.
enum {
    NvmeKindFourPortCard = 0,   // behind 0xE8, as is every kind not named here
    NvmeKindEightPortCard = 1,  // behind 0xE2
    NvmeKindRiser5 = 5,         // these two have four ports behind 0xE4
    NvmeKindRiser11 = 11,
    NvmeKindNone = 0xFF
};

enum { NvmeBusRead = 0, NvmeBusEmpty = 5, NvmeBusFailed = -1 };

// Takes the fields of an NvmeBusConf. NvmeBusRead leaves whole degrees, in two's complement.
// NvmeBusFailed means that a path did not open, or that drives answered and none could be read.
// Sleeps 100 ms for each drive whose position was empty at the last visit, on whichever bus.
int NVMeTempReadOneBus(uint8_t ucBusNum, uint8_t ucMuxPort, uint8_t ucMuxAddr, uint8_t ucKind,
                       uint16_t* pusTemp);

SIVO_END_DECLS
