// The hottest disk of a group behind a PMC storage controller. No device type is bound to these
// readers: the host calls them by name.
#pragma once

#include "sensor/framework/pmc_scan_state.h"
#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// Before each call, set the request's bus and slave and clear status_code. uiDataType, a
// SensorDataType, names the group. Each reader gives 0, and leaves whole degrees in pword[0] and 0
// in pword[1]. Status 5: the group has no disk. Status 1: the controller is not ready, or the
// maximum is not 1 to 126.
//
// The first two look for the controller, once a call, until it has answered. Such a call leaves no
// reading, and status 3 unless its probes failed. After 11 vain attempts they only set status 5,
// until the caller resets the state.

// For the controller on riser 0. Does nothing on any board but 0x01033304.
int SIVO_SenIlexHddRead_RISER0(Hal* pstHal, I2cCfg* pstI2cCfg, uint32_t uiDataType,
                               PmcScanState* pstState);

// For four-node boards. A node that may share a controller also makes 11 shared scans.
int SIVO_SenHazelHddRead(Hal* pstHal, I2cCfg* pstI2cCfg, uint32_t uiDataType,
                         PmcScanState* pstState);

// For Loma boards, where the route is known and the board services tell the disks' types.
int SIVO_SenLOMAHddRead(Hal* pstHal, const I2cCfg* pstI2cCfg, uint32_t uiDataType);

// 0 when the disk whose header is in pword belongs to the left, middle or right group; else -1.
int SIVO_PmcHddBelongsToSensor(const Hal* pstHal, uint32_t uiDataType,
                               const PmcScanState* pstState);

// 1 when, of the node pair's four cards in g_stCurrentCardCfgInfo, only the second and the fourth
// are of type 0x41; else 0. The pair's second node may then share a controller.
int SIVO_N1N2LeftBp4sRightNot(void);
int SIVO_N3N4LeftBp4sRightNot(void);

// In a disk's temperature word, turns up to 10 degrees into 0 for drive kinds 1 and 3. The data
// type makes no difference.
void SIVO_AdjustHddTemp(uint8_t* pucWord, uint32_t uiDataType);

// 1 when a front, rear or NVMe disk sensor leaves the drive in this slot out; else 0.
int SIVO_SenNeedPmcDriveSkip(uint32_t uiSlot, uint32_t uiDataType, uint32_t uiLastFrontSlot);

SIVO_END_DECLS
