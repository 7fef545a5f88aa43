// The temperatures of an Intel processor's DIMMs.
#pragma once

#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// Leaves the whole degrees of the hottest DIMM of the sensor's group in byte 0. It never clears the
// status.
int SIVO_SenPeciDimmTempRead(Hal* pstHal);

// Sends a diagnosis message when one DIMM leaves the range between the sensor's bounds, and no
// other until it has been back. ucPosition is the DIMM's place in the processor's answer.
void JudgeDimmTempEachCh(Hal* pstHal, uint8_t ucValue, uint8_t ucPosition);

enum { DimmStateUnread = 0, DimmStateGood = 1, DimmStateReported = 2 };

// The DIMMs whose range is checked.
typedef struct PeciDimmChannel {
    uint8_t ucEntityId;
    uint8_t ucEntityInstance;
    uint8_t ucPosition;
    uint8_t ucChannel;  // for the message
    uint8_t ucState;
} PeciDimmChannel;
extern PeciDimmChannel g_stPeciDimmTemp_EachCh[24];

// The sensors for which some boards replace a value of 0xD5: with the inlet temperature at the
// first reading, and later with the previous reading.
typedef struct PeciDimmGroup {
    uint8_t ucEntityId;
    uint8_t ucEntityInstance;
    uint8_t ucState;
} PeciDimmGroup;
extern PeciDimmGroup g_stPeciDimmTemp[16];

SIVO_END_DECLS
