// Brings a CPU's TPS53641 regulators to the board's settings. Each call gives 0 or -1.
// Do not read the device's sensors meanwhile: pages and phases are being switched.
#pragma once

#include "sensor/drivers/tps53641_tuning.h"
#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// The device initialisation, for the CPU that "cpu_index" names. Does nothing on a board that has
// no tuning.
int SIVO_DevTps53641Init(Hal* pstHal);

// Applies the CPU's list to the controllers from the request's slave on. A failed entry is logged
// and passed over; -1 means that there is no list.
int SIVO_DevTpsInitCfg(Hal* pstHal, uint8_t ucCpuIndex, const I2cCfg* pstI2CCfg);

// Makes the request's controller hold the entry's ucLen bytes at pucInWrdata. They are written,
// and stored in its non-volatile memory, only when it does not hold them already.
int SIVO_DevTpsIniCfgI2cWriteCmd(Hal* pstHal, const TpsIniCfg* pstInTpsIniCfg,
                                 const uint8_t* pucInWrdata, const I2cCfg* pstI2cCfg);

// Selects the entry's page and phase.
int SIVO_DevTpsWrPageAndPhase(Hal* pstHal, const TpsIniCfg* pstInTpsIniCfg,
                              const I2cCfg* pstI2CCfg);

// Sends byte 0 of the write buffer alone, without PEC, in up to three tries.
int SIVO_DevTpsSingleRegMWI2C(Hal* pstHal, const I2cCfg* pstI2cCfg);

SIVO_END_DECLS
