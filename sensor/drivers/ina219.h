// The INA219, a single-channel current, voltage and power monitor.
#pragma once

#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

typedef struct Ina219Frame {
    uint8_t aucBytes[3];  // register, high byte, low byte
} Ina219Frame;

// Each board family's configuration and calibration.
extern Ina219Frame g_astWenloINA219DataMap[2];
extern Ina219Frame g_astUleyINA219DataMap[2];
extern Ina219Frame g_astLomaLarneINA219DataMap[2];
extern Ina219Frame g_astTovra_Cedar_AMDINA219DataMap[2];

typedef struct Ina219CurrentLsb {
    uint32_t uiBoardId;
    float fAmperes;
} Ina219CurrentLsb;

// The power reading takes g_fIna219CurrentLsb as the amperes of one step. It is 255 until
// SIVO_DevINA219Init runs on the board of g_stIna219CurrentLsb.
extern Ina219CurrentLsb g_stIna219CurrentLsb;
extern float g_fIna219CurrentLsb;

// Sets up all of the board's INA219 chips, whichever device it is called for. Failures are only
// logged.
int SIVO_DevINA219Init(Hal* pstHal);

// VOLT, CURRENT or POWER. Does not clear status_code first.
int SIVO_SenIna219Read(Hal* pstHal);

// The readings, for a request whose bus, slave and register are set. Each leaves one byte.

// In steps of 64 mV. The outcome is in status_code; with a level above 3 nothing happens.
void SIVO_DevIna219VoltRead(Hal* pstHal, const I2cCfg* pstI2cCfg, uint32_t uiSwitchLevel);

// Watts divided by the sensor's factors, or -1.
int SIVO_DevIna219PowerRead(Hal* pstHal, const I2cCfg* pstI2cCfg, uint32_t uiSwitchLevel);

// Hundredths of an ampere divided by M, for the accelerator card in the slot that the route's first
// port leads to. It goes by the route's own level, not by uiSwitchLevel. Any failure gives -1 and
// leaves status_code alone.
int SIVO_DevIna219CurrentRead(Hal* pstHal, const I2cCfg* pstI2cCfg, uint32_t uiSwitchLevel);

// After a voltage of 0 on a Uley board, reads again where other backplanes have their monitor.
void SIVO_AdjustInaSlaveAddr(Hal* pstHal, const I2cCfg* pstI2cCfg, uint32_t uiSwitchLevel);

SIVO_END_DECLS
