// The INA3221, a three-channel current and bus-voltage monitor, and the power sums built on it.
#pragma once

#include "platform/cards.h"
#include "platform/i2c.h"
#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// Writes the configuration and the alert limits that the device element gives. -1, without bus
// traffic, when the riser, RAID card or backplane that carries the chip is not fitted.
int SIVO_DevIna3221Init(Hal* pstHal);

// The riser in each position, as the last initialisation of a chip on a riser found it.
extern uint8_t g_aucRiserCard_Id[RiserPositions];

// 1 once the chip of a RAID card was initialised; no other RAID card's is after that.
extern uint8_t IsUnStdRaidInaInit;

// Takes one of the readings below, by board and data type. Only the fan and disk powers clear
// status_code first, and not on board 0x61010101.
// On all boards but 0x61010101, "resistor_mo" (default 1) is added to the slave address.
int SIVO_SenIna3221Read(Hal* pstHal);

// ---- The readings. They use the request's bus and slave and, unless they choose their own, the
// register in byte 0 of the write buffer. They are cut to 8 bits, not clamped. A bus failure shows
// in status_code alone; a level above 3 gives -1. A negative shunt voltage counts as 0.

// In steps of 64 mV.
int SIVO_DEVIna3221VoltRead(Hal* pstHal, const I2cCfg* pstI2cCfg, uint32_t uiSwitchLevel);

// In steps of 0.32 A, for a shunt of 0.5 mOhm.
int SIVO_DEVIna3221CurrRead(Hal* pstHal, const I2cCfg* pstI2cCfg, uint32_t uiSwitchLevel);

// (unsigned little-endian word / 10^(low nibble of ucRBExp) - B * 10^(high nibble)) / M.
int SIVO_DEVIna3221PowerRead(Hal* pstHal, const I2cCfg* pstI2cCfg, uint32_t uiSwitchLevel);

// The watts of all GPUs, divided by M and 10^R. Leaves the last port swept in the route.
int SIVO_DEVIna3221GPUPowerRead(Hal* pstHal, I2cCfg* pstI2cCfg, uint32_t uiSwitchLevel);

// 1 on the boards whose GPU power the GPU service knows, else 0.
int CheckNeedGpuTotalPower(void);

// The watts of all fans, divided by M and 10^R. Rounding up from 255 carries into byte 1.
int SIVO_DevIna3221FanPowerRead_I2cSwitch(Hal* pstHal, const I2cCfg* pstI2cCfg,
                                          uint32_t uiSwitchLevel);

// The watts of all fans in steps of 2 W, in 16 bits, from a chip behind no multiplexer.
int SIVO_DevIna3221FanPowerRead(Hal* pstHal);

// The watts of all disks, divided by M and 10^R; less than 1 reads 1 while any disk is present. On
// several boards it rewrites the route for good. Where it sweeps a multiplexer's ports, it takes
// the route's level unchecked, and a failed read counts as 0 W and leaves no status.
int SIVO_DevIna3221HDDTotalPowerRead(Hal* pstHal, I2cCfg* pstI2cCfg, uint32_t uiSwitchLevel);

// Adds the watts of channel 1, 2 or 3; nothing when a transfer fails.
void INA3221PowerCalcu(Hal* pstHal, I2cMsgHdr stI2cMsgHdr, uint8_t ucChannel, double* pdPowerValue);

// What the chip at a multiplexer port measures when a card of this type is fitted.
typedef struct DiskPowerMap {
    uint8_t ucPort;
    double adVolts[3];  // the rail on each channel; 0 for one that feeds no disk
    uint8_t ucCardType;
    double dOffset;  // the watts that are not the disks'
} DiskPowerMap;

extern DiskPowerMap g_astDunmoreTovra_GetDiskPowerMap[3];

// ---- The readings of board 0x61010101, in integer arithmetic. Any negative register counts as 0,
// and all but the voltage are 1 more than their formula says.

// Millivolts * usScale / 1000 / uiDivisor.
int SIVO_DEVIna3221VoltRead_Fennel(Hal* pstHal, const I2cCfg* pstI2cCfg, uint32_t uiSwitchLevel,
                                   uint32_t uiDivisor, uint16_t usScale);

// Milliamperes * usScale / 1000 / ucDivisor, for a shunt of uiShunt mOhm.
int SIVO_DEVIna3221CurrRead_Fennel(Hal* pstHal, const I2cCfg* pstI2cCfg, uint32_t uiSwitchLevel,
                                   uint32_t uiShunt, uint8_t ucDivisor, uint16_t usScale);

// The milliamperes of all three channels * the low byte of "re_value_converted" / 1000 /
// "m_value". pvPriCfg is the sensor's aucPriCfg.
int SIVO_DEVIna3221_SYS12VCurr_Read_Fennel(Hal* pstHal, const I2cCfg* pstI2cCfg,
                                           const void* pvPriCfg, uint32_t uiSwitchLevel);

// The power of channels 1 and 2, in steps of 1.19 W.
int SIVO_DEVIna3221FanPowerRead_Fennel(Hal* pstHal, const I2cCfg* pstI2cCfg,
                                       uint32_t uiSwitchLevel);

SIVO_END_DECLS
