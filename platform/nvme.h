// Where the firmware has found NVMe drives, and the readings of them that it holds itself.
#pragma once

#include <stdint.h>

#include "platform/i2c.h"
#include "platform/linkage.h"

SIVO_BEGIN_DECLS

// A bus that leads to NVMe drives.
typedef struct NvmeBusConf {
    uint8_t ucKind;     // decides the drives' own multiplexer; see NVMeTempReadOneBus
    uint8_t ucPresent;  // non-zero when the bus is populated
    uint8_t ucBusNum;
    uint8_t ucMuxAddr;
    uint8_t ucMuxPort;  // 0 when there is no multiplexer in front
} NvmeBusConf;

enum { PcieNvmeConfRows = 8, PcieNvmeConfPintoRows = 6 };
extern NvmeBusConf g_stPcieNvmeConf[PcieNvmeConfRows];  // by PCIe slot
extern NvmeBusConf g_stPcieNvmeConfPinto[PcieNvmeConfPintoRows];

// The way to each riser of New_GetRiserCardInfo's list, of which the library uses the bus and the
// first multiplexer. At least three records: record 2 also leads to the daughter board.
extern I2cMsgHdr g_astYarra_NVME_I2C_Device_Cfg[];

// 1 when the NVMe daughter board is fitted.
int TARN_GetDBPresent(void);

// As GetTempSensorReadingOfNvmeDisk, for the drive that a sensor instance designates.
int GetTempSensorReadingOfNvmeDisk_Umbo(uint16_t sensorInstance, uint8_t* temperature);

SIVO_END_DECLS
