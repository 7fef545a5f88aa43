// The TPS53641's temperature readers. Each takes a request that SIVO_SenTps53641Read has aimed,
// with the route and switch level of the sensor's device. It gives 0 with whole degrees in 16 bits,
// or -1 as soon as one controller cannot be read. Those that drive GPIO A2 leave it low.
#pragma once

#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// The sensor's own controller.
int SIVO_DevTps53641CPUVRTempReading(Hal* pstHal, const I2cCfg* pstI2cCfg, uint8_t ucSwitchLevel);

// The hotter of the sensor's controller and the one at 0xE0 behind second-level port 6. Once the
// first is read, the route is left at port 5 and slave 0xC0, whatever it held.
int SIVO_DevTps53641VRTempReading_MERGE(Hal* pstHal, I2cCfg* pstI2cCfg, uint8_t ucSwitchLevel);

// The hottest of the controllers that the board has for the sensor's "vr_index"; above 127 reads 0.
int SIVO_DevTps53641TempReading(Hal* pstHal, const I2cCfg* pstI2cCfg, uint8_t ucSwitchLevel);

// The same, without that limit, for boards whose controllers depend on the main board's version.
// The first argument is the sensor's aucPriCfg.
int SIVO_DevTps53641TempAlderTovraReading(const uint8_t* pstTPS53641sensorcfg, Hal* pstHal,
                                          const I2cCfg* pstI2cCfg, uint8_t ucSwitchLevel);

// The low 8 bits of a LINEAR11 word's whole degrees; 0 for any below zero.
uint8_t SIVO_DevTps53641TempAlderTovraReadingCalculate(uint16_t usWord);

// The hottest of the four DIMM regulators.
int GetJuraDimmVRTemp(Hal* pstHal, const I2cCfg* pstI2cCfg, uint8_t ucSwitchLevel);

// One regulator: 0 to 3 are the DIMM supplies, 4 and 5 the two CPUs' VCCIO.
int GetAlderTovraDimmVRTemp(Hal* pstHal, const I2cCfg* pstI2cCfg, uint8_t ucSwitchLevel,
                            uint8_t ucIndex);

SIVO_END_DECLS
