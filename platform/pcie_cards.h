// The firmware's table of fitted PCIe cards. Another process fills it, byte for byte as here.
#pragma once

#include <stdint.h>

#include "platform/linkage.h"

SIVO_BEGIN_DECLS

enum { PcieTempRegMax = 4 };

typedef struct PcieTempReg {
    uint8_t ucTempSlave;  // in pair 0, 0xDE: no default reading; in pair 1, 0xFF: no second point
    uint8_t ucTempOffset;
} PcieTempReg;

typedef struct PcieCardInfo {
    char szCardClass[0x21];  // "GPU" for GPU cards
    uint8_t ucCardType;      // the firmware's model code
    char szCardName[0x92];
    uint8_t bTempOffsetEnable;
    uint8_t ucSpecTemp;  // the only field that the library writes
    uint8_t bTempOffsetIgnore;
    uint8_t aucUnusedB7[3];
    uint8_t iTempOffset[4];  // signed degrees, little-endian; bytes because it is not aligned
    uint8_t aucUnusedBE[4];
    PcieTempReg astTempReg[PcieTempRegMax];
    uint8_t ucWriteReg;
    uint8_t ucWriteLen;
    uint8_t ucReadLen;
    uint8_t ucUnusedCD;
    uint8_t ucTempRegCnt;
    uint8_t bNeed;  // 1 when the reading needs the method that ucTypeConversion selects
    uint8_t ucTypeConversion;
    uint8_t aucUnusedD1[0x16];
    char szDeviceId[0x3A];
} PcieCardInfo;

typedef struct PcieCardEntry {
    uint8_t ucUnused0;
    uint8_t bPresent;     // 1 when fitted
    uint8_t ucCardIndex;  // for the GPU information service
    uint8_t ucPcieSlot;
    uint8_t ucSlotNum;
    uint8_t ucSensorNum;  // of the card's temperature sensor
    uint8_t aucUnused6[0x64];
    PcieCardInfo stPcieCardInfo;
} PcieCardEntry;

// At least 39 rows, since some readers index it by slot; g_iPcieCardSum of them are in use.
extern PcieCardEntry g_astAllPcieCardInfo[];
extern int32_t g_iPcieCardSum;

// The card rows and their number, as queries. The first may give NULL.
PcieCardEntry* GetAllPcieCardInfoMap(void);
int GetPcieCardNum(void);

// Whether the one special card of a board is fitted, and the way to it.
typedef struct PcieSpecialCard {
    uint8_t ucUnused0;
    uint8_t ucPresent;  // 1 when fitted
    uint8_t ucUnused2;
    uint8_t ucBusNum;
    uint8_t ucSwitchLevel;
    uint8_t ucSwitchSlave[3];
    uint8_t PortVal[3];
} PcieSpecialCard;

extern PcieSpecialCard g_astPcieSpePreInfo;

SIVO_END_DECLS
