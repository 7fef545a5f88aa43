// The temperatures of an AMD processor and of its DIMMs, read over I2C.
#pragma once

#include "sensor/drivers/zone_maxima.h"
#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// Runs the reader that g_apsAMDTempGet names for the sensor's data type. A data type without a row
// gives 0 and leaves the reading and the status alone.
int SIVO_SenAMDRead(Hal* pstHal);

extern SpecialTempRead g_apsAMDTempGet[5];

// Each reader starts at the request's slave, and leaves whole degrees in byte 0 with status 0, or
// gives -1. A level above 3 gives -1 and "not available".

// The hottest of the processor's four sensors.
int SIVO_AMDCPUTempRead(uint8_t ucSwitchLevel, Hal* pstHal, I2cCfg* pstI2cCfg);
// The same relative to 95 degrees, and never above 0. Processor instances 0x71 and 0x72 get it as a
// positive margin.
int SIVO_AMDCPUDTSTempRead(uint8_t ucSwitchLevel, Hal* pstHal, I2cCfg* pstI2cCfg);
// The hottest of eight DIMMs. When none could be read, the status may be 0 beside the -1.
int SIVO_AMDDimmTempRead(uint8_t ucSwitchLevel, Hal* pstHal, I2cCfg* pstI2cCfg);
int SIVO_AMD_Single_DimmTempRead(uint8_t ucSwitchLevel, Hal* pstHal, I2cCfg* pstI2cCfg);
// The hottest DIMM behind the route's first port value and the next one. When none could be read,
// it gives 0 with a failure status.
int SIVO_AMDAllDimmOfACPUTempRead(uint8_t ucSwitchLevel, Hal* pstHal, I2cCfg* pstI2cCfg);

// The rounded degrees of a DIMM sensor's two bytes. A result with bit 7 set is no temperature.
uint8_t DimmTempOperation(uint8_t ucHigh, uint8_t ucLow);

SIVO_END_DECLS
