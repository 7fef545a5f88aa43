// What the firmware has found out about the disk backplanes. Their types are in platform/cards.h.
#pragma once

#include <stdint.h>

#include "platform/linkage.h"

SIVO_BEGIN_DECLS

// Non-zero once the firmware knows the backplane types.
extern uint8_t g_bIsBPTypeInitFinishedFlag;

// The number of disks present.
extern uint8_t g_ucHDDPreNum;

typedef struct BpI2cCfg {
    char cCode;  // '3' or '4' in row 1: each row's port replaces the board description's
    uint8_t aucUnused[2];
    uint8_t ucPort;
} BpI2cCfg;

// By backplane position.
enum { BpI2cCfgRows = 3 };
extern BpI2cCfg g_astBPI2cCfgInfo[BpI2cCfgRows];

typedef struct BpPcbInfo {
    uint8_t aucUnused[2];
    uint8_t bHasIna3221;  // non-zero: an INA3221 measures its voltages, in place of an INA219
} BpPcbInfo;

// By backplane position too.
extern BpPcbInfo g_astBPPCBInfo[BpI2cCfgRows];

typedef struct SaxeBackPlaneInfo {
    uint8_t aucUnused[2];
    uint8_t ucType;
} SaxeBackPlaneInfo;

// Describes the backplane at a position; 0 on success.
uint8_t GetSaxeBackPlaneInfo(uint32_t index, SaxeBackPlaneInfo* info);

SIVO_END_DECLS
