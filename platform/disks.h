// What the board services know about the disk slots.
#pragma once

#include <stdint.h>

#include "platform/linkage.h"

SIVO_BEGIN_DECLS

enum { DiskTypeHdd = 0, DiskTypeSsd = 2 };

// Each fills in the type of the disk in a slot; 0 on success. The second is for the Nairn board.
int TARN_GetDiskType(uint8_t slot, uint8_t* type);
int TARN_NairnGetDiskTypeNoLock(uint8_t slot, uint8_t* type);

enum { DiskPositionRear = 0x80 };  // the only bit of a position that the library looks at

// Fills in where a slot is on a backplane of this type; 0 on success.
int ORLO_DEAMON_transformSlot(uint32_t slot, uint8_t backplaneType, uint8_t* position);

SIVO_END_DECLS
