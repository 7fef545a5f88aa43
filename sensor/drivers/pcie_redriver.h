// Start-up values for the PCIe signal redrivers, and the thread that rewrites them on request.
#pragma once

#include "sensor/drivers/redriver_tables.h"
#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// Writes the board's PCIe redrivers. On the Cedar boards each call starts a
// SIVO_DevRedrvInitThread instead. -1 only without a request or when the thread cannot be started.
int SIVO_DevRedrvInit(Hal* pstHal);

// Detaches itself and polls the CPLD every two seconds, until the process ends. While the CPLD
// asks for it, it rewrites the SAS and PCIe redrivers and pulses the clear bit. It outlives
// SIVO_Exit, so the library must stay loaded.
void* SIVO_DevRedrvInitThread(void* pvUnused);

// Writes the board's list of g_astTarnPcieProductRedriverCfgMap; -1 when there is none. A path
// that cannot be opened and a failed transfer are logged and skipped.
int SIVO_DevPcieRedrvInitFunc(void);

// The same, with a warning in place of the -1.
void SIVO_DevInitFuncTovra_Birch(void);

// Put equaliser setting SnluCfg (0 to 8) into a list of uiTblNum items: for every channel of a set,
// or for one. Set 2 is at the front of the list, any other behind it. -1 for a redriver type
// above 2, another setting, or a list that is too short.
int SetRedriverParamCTLE(uint32_t uiSet, uint32_t uiRedriverType, uint32_t SnluCfg,
                         uint32_t uiTblNum, RedrvItem* pstRedriverCfgData);
int SetPiceRedriverParamCTLE(uint32_t uiSet, uint32_t uiRedriverType, uint32_t SnluCfg,
                             uint32_t uiTblNum, uint32_t uiChannel, RedrvItem* pstRedriverCfgData);

enum { PcieCardIsRedriver = 2, PcieCardIsOther = 3 };

// Each reads a card's part code, and takes eight seconds when its FRU memory does not answer.
int CheckPcieRedriverCardType(uint8_t ucDeviceId);       // PcieCardIsRedriver or PcieCardIsOther
int checkPcieIsRedriver_TovraBirch(uint8_t ucDeviceId);  // 1 for the redriver card, otherwise 0

SIVO_END_DECLS
