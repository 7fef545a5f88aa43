// The temperatures of 5G accelerator cards.
#pragma once

#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// Leaves the firmware's value for the sensor's "pcie_slot_index" in byte 0. An index outside 1 to 8
// changes nothing. Gives 0, or -1 for a NULL pointer.
int Get_5G_DefaultCardTemp(Hal* pstHal, const SensorCfg* pstSensorCfg);

// Leaves the highest of the card's three temperatures that could be read, as a signed 16-bit value.
// Rewrites the route's second multiplexer. Gives 0. No pointer may be NULL.
int Get_5G_S10_CardTemp(Hal* pstHal, uint8_t ucSwitchLevel, I2cCfg* pstI2cCfg);

SIVO_END_DECLS
