// The firmware's shared record of each BMC instance, as far as the library reads it.
#pragma once

#include <stdint.h>

#include "platform/linkage.h"

SIVO_BEGIN_DECLS

enum { BmcSensorMax = 512, BmcFruMax = 255 };

typedef struct BmcSensor {
    uint8_t aucUnused0[5];
    uint8_t ucReading;  // the sensor's current raw reading
    char szName[17];
    uint8_t aucUnused23[153];
} BmcSensor;

typedef struct BmcFruDevice {
    uint8_t ucFruId;
    uint8_t ucBusNum;  // from here on: the way to the device's EEPROM
    uint8_t ucSlaveAddr;
    uint8_t ucSwitchLevel;
    uint8_t ucSwitchSlave[3];
    uint8_t PortVal[3];
} BmcFruDevice;

typedef struct BmcInfo {
    uint8_t aucUnused[0xB4C58];
    BmcSensor astSensor[BmcSensorMax];  // by sensor number
    uint16_t usSensorCnt;
    uint16_t ausSensorIndex[BmcSensorMax];  // the sensors in use, as indexes into astSensor
    uint8_t ucFruCnt;
    BmcFruDevice* apstFru[BmcFruMax];
} BmcInfo;

// One record for each BMC instance; readings come from the first.
// The FRU probe indexes the array and writes to the EEPROMs that it finds there, so BmcInfo must
// have the full size of the firmware's record, and the FRU list its place in it.
extern BmcInfo g_BMCInfo[];

SIVO_END_DECLS
