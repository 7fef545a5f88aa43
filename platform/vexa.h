// What the firmware knows about the VEXA card.
#pragma once

#include <stdint.h>

#include "platform/i2c.h"
#include "platform/linkage.h"

SIVO_BEGIN_DECLS

// The card's model byte; 0 until one that the firmware accepts has been read.
extern uint8_t g_ucUmboVexaType;

// Each gives 1 for yes.
int TARN_IsValidUmboVexaType(uint8_t type);          // the firmware knows the model
int TARN_IsSupportUmboVexaCardBoard(uint8_t type);   // this board supports it
int TARN_IsSupportUmboVexaSfpSensor(uint8_t type);   // it has SFP temperatures
int TARN_IsSupportUmboVexaNvmeSensor(uint8_t type);  // it has NVMe temperatures

// Fills in the way to the PCIe card with that sensor number; 0 on success. The library always
// passes 1 for mode.
int GetPcieCardI2CArgs(uint8_t sensorNumber, uint8_t mode, I2cMsgHdr* route);

SIVO_END_DECLS
