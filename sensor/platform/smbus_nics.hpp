// Network cards whose temperature is at a fixed SMBus address. A failure leaves status 1 and the
// old reading.
#pragma once

#include "sensor/framework/sivo.h"

namespace sivo {

// Of the card's processor, through a PECI bridge behind the card's own multiplexer. Does nothing
// when `level` or the route's level leaves no room for that.
void GetTempByPECIOverSMBus(Hal& request, const I2cCfg& route, uint8_t level);

void GetTempByPCIEN10GSMBus(Hal& request, const I2cCfg& route);

}  // namespace sivo
