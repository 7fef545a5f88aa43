// Start-up values for the SAS signal redrivers on risers and backplanes.
// A path that cannot be opened ends a list with -1; a failed write is logged and skipped.
#pragma once

#include "sensor/drivers/redriver_tables.h"
#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// Writes the board's list of g_astSASProductRedriverCfgMap; -1 for a board that has none.
int SIVO_DevSASDrvInit(Hal* pstHal);

// Writes the given records, in order.
int SIVO_DevSASDrvInitCfg(const SasRedrvCfg* pstRecords, uint32_t uiCount);

// The Vosk board: the lists of risers 2 and 5, by their types, and then the board's own.
int SIVO_VoskSASDrvInit(void);

// The Cedar boards; run by SIVO_DevRedrvInitThread.
int SIVO_DevSasRedrvInitFunc(void);

// Raises the CPLD's clear bit for two seconds; -1 when the CPLD cannot be written.
int SIVO_DevRedrvClearReg(void);

SIVO_END_DECLS
