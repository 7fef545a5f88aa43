// The TPS53641's voltage readers. Each takes a request that SIVO_SenTps53641Read has aimed, with
// the route and switch level of the sensor's device, and gives 0 or -1. They read without PEC and
// never clear the status; a bus failure shows there and still gives 0.
#pragma once

#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// Leaves hundredths of a volt divided by "m_value" in byte 0; 0 for a rail that is off.
int SIVO_DevTps53641VoltReading(Hal* pstHal, const I2cCfg* pstI2cCfg, uint8_t ucSwitchLevel);

// The same in 16 bits, scaled by the chip's VOUT_MODE. Needs the CPLD service and a powered host;
// with -1 the read buffer keeps its earlier reading.
int SIVO_DevTps53641VoltReading_VOUT_Mode(Hal* pstHal, const I2cCfg* pstI2cCfg,
                                          uint8_t ucSwitchLevel);

// Each reads the rails of a CPU or of its DIMMs and leaves their verdict in byte 0: 1 in range,
// 2 out of range, 0 when the last rail is off.
int SIVO_DevTps53641VoltReading_CPU_MERGE(Hal* pstHal, const I2cCfg* pstI2cCfg,
                                          uint8_t ucSwitchLevel);
int SIVO_DevTps53641VoltReading_DIMM_MERGE(Hal* pstHal, const I2cCfg* pstI2cCfg,
                                           uint8_t ucSwitchLevel);

// Judges the 3 CPU or 4 DIMM rail values of a merged sensor. Makes bits 1..0 of the status word the
// verdict and copies its low byte to the read buffer; out of range also records a diagnosis.
void JudgeVoltValueIsNormal(uint16_t* usReading, const uint8_t* aucVoltValue, Hal* pstHal,
                            const SensorCfg* pstSensorCfg);

SIVO_END_DECLS
