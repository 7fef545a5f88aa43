// What the inventory database holds about disk enclosures (JBODs).
#pragma once

#include <stdint.h>

#include "platform/inventory.h"
#include "platform/linkage.h"

SIVO_BEGIN_DECLS

// The library knows the block only by the byte offsets below. Words are little-endian.
typedef struct JBODInfo {
    uint8_t aucBytes[8489];
} JBODInfo;

enum { JbodControllers = 4, JbodsPerController = 8 };

// From the block's start, one byte for each storage controller.
enum {
    JbodControllerPresentAt = 97,  // 1 when present
    JbodCountAt = 101              // may be above JbodsPerController
};

// Entry j of controller c counts from c * JbodControllerStride + j * JbodEntryStride. Its fields
// lie well beyond that point, the later ones beyond the stride.
enum { JbodControllerStride = 2096, JbodEntryStride = 262, JbodFanStride = 6 };
enum {
    JbodNumberAt = 229,  // a word; the enclosures are numbered from 1
    JbodButtonAt = 236,
    JbodChassisStateAt = 238,
    JbodFanSpeedAt = 242,  // a word; this and the state are those of the first of eight fans
    JbodFanStateAt = 246,
    JbodTemperature1At = 279,  // each temperature is a byte, in whole degrees
    JbodTemperature2At = 289,
    JbodTemperature3At = 299,
    JbodVoltage1At = 305,  // the voltages and the supply values are words
    JbodVoltage2At = 309,
    JbodSupplyValue1At = 327,
    JbodSupplyValue2At = 329,
    JbodSupplyValue3At = 331,
    JbodTemperature4At = 333,
    JbodTemperature5At = 334
};

// Fills in a zeroed block; 0 on success.
int LMDB_JBOD_GetJBODInfo(LmdbHandle handle, JBODInfo* info);

SIVO_END_DECLS
