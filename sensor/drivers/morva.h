// The temperatures of the Morva FPGA card.
#pragma once

#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// "i2c_device_reg" selects one of five readings, 0 to 4; whole degrees are left in byte 0. The
// firmware's record of the card gives the bus and the first port; -1 when the card is absent.
int SIVO_SenEmcMorvaRead(Hal* pstHal);

typedef struct MorvaTempReg {
    uint8_t aucReg[2];         // of readings 0 and 1
    uint8_t aucCommand[3][4];  // of readings 2 to 4
} MorvaTempReg;

extern MorvaTempReg g_stMorvaTempReg;

SIVO_END_DECLS
