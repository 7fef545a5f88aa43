// The Cruxo card, whose requests and responses are frames with a CRC-32.
#pragma once

#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// Leaves whole degrees in byte 0. Gives -1 for a NULL pointer, and with status 1 for a failed
// transfer or a wrong CRC.
int GetTempCruxoCard(const I2cCfg* pstI2cCfg, Hal* pstHal);

// The CRC with the polynomial 0x04C11DB7, highest bit first. It starts from all ones when uiStart
// is 1 and from uiCrc otherwise, and is inverted when ucFinal is not 0. All ones for a NULL
// pointer.
uint32_t CheckCruxoCard_Crc32(const uint8_t* pData, uint32_t uiLength, uint32_t uiCrc,
                              uint32_t uiStart, uint8_t ucFinal);

typedef struct Crc32Table {
    uint32_t auiEntry[256];
} Crc32Table;

extern Crc32Table g_CrcLookUpTable_Cruxo;

SIVO_END_DECLS
