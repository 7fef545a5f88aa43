// Which backplanes and risers are fitted. Each lookup asks the firmware afresh.
#pragma once

#include <stdint.h>

#include "platform/linkage.h"

SIVO_BEGIN_DECLS

typedef struct RiserTypeRec {
    uint8_t ucRiserType;   // out
    uint8_t ucRiserIndex;  // in
} RiserTypeRec;

// Each gives 0, or -1 with its results left unchanged.
int SIVO_BPTypeGet(uint32_t ucBpIndex, uint8_t* pucBpPresent, uint8_t* pucBpType);
int SIVO_RiserTypeGet(RiserTypeRec* pstRiser);

// A qsort comparator for uint32_t values that differ by less than 2^31.
int CmpFunc(const void* a, const void* b);

SIVO_END_DECLS
