// The TPS53641 on boards whose sensors carry their own result exponent, "re_value".
#pragma once

#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// Aims the request at the sensor's controller and runs the reader of its data type. A reader's
// failure shows in the status.
int SIVO_SenTps53641PxeRead(Hal* pstHal);

// Each takes an aimed request with the route and switch level of the sensor's device, and gives 0
// or -1. Volts and amperes are multiplied by 10^|R|, divided by "m_value" and cut to 8 bits; the
// voltage is left in byte 0, the current and the signed whole degrees in 16 bits.
int SIVO_DevTps53641PxeVoltReading(Hal* pstHal, const I2cCfg* pstI2cCfg, uint8_t ucSwitchLevel);
int SIVO_DevTps53641PxeTempReading(Hal* pstHal, const I2cCfg* pstI2cCfg, uint8_t ucSwitchLevel);
int SIVO_DevTps53641PxeCurrentReading(Hal* pstHal, const I2cCfg* pstI2cCfg, uint8_t ucSwitchLevel);

// A LINEAR11 word as a two's complement whole number, rounded down. With an exponent below -11
// every word gives 0.
void SIVO_DevTps53641PxeConvertReading(uint16_t usWord, uint16_t* pusResult);

SIVO_END_DECLS
