// The firmware's fan services: tachometers, fan control and the fans' own microcontrollers.
#pragma once

#include <stdint.h>

#include "platform/i2c.h"
#include "platform/linkage.h"

SIVO_BEGIN_DECLS

struct Hal;

// Both work on the request's ucFanNum and uiTachNum. Their results are not used.
int fan_set_connect(struct Hal* request);  // connects the tachometer input
int fan_speed_read(struct Hal* request);   // leaves the 16-bit count in pword

// Fan control: how many fans it drives, and each rotor's speed and duty.
uint8_t DFC_fan_GetNum(void);
int32_t DFC_fan_GetSpeedRpm(uint8_t fan, uint8_t rotor);
uint16_t DFC_fan_GetSpeedPercent(uint8_t fan, uint8_t rotor);

// Fills in the fans that are in place, bit k for fan k; 0 on success.
int TARN_GetFanState(uint32_t* fansInPlace);

// Which kind of fan is fitted; the library tells 1 from all others.
int TARN_Get_FanPerformanceType_Tovra(void);

// One write-read with a fan's microcontroller; 0 on success.
int I2C_FanMcuReadWrite_CedarTovra(const I2cMsgHdr* header, const uint8_t* writeBuffer,
                                   uint32_t writeLength, uint8_t* readBuffer, uint32_t readLength);

// 1 tells fan control that a temperature of the VEXA card keeps failing. The library writes it.
extern uint8_t g_bFlagFan;

SIVO_END_DECLS
