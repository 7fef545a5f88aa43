#pragma once

#include <stdint.h>

#include "platform/i2c.h"

// The way to a PCIe slot, as the exported route tables hold it.
typedef struct PcieI2CInfo {
    uint8_t ucBusNum;
    uint8_t ucSwitchLevel;
    uint8_t ucSwitchSlave[I2cMaxSwitchLevel];  // 0xFF beyond the level, as are the ports
    uint8_t PortVal[I2cMaxSwitchLevel];
    uint8_t aucUnused[3];
} PcieI2CInfo;
