// The firmware's reader of the cards' FRU memories.
#pragma once

#include <stdint.h>

#include "platform/linkage.h"

SIVO_BEGIN_DECLS

enum { FruResponseSize = 256 };

// The request is a FRU device id, a 16-bit offset and a byte count. Byte 0 of the response is 0 on
// success, and only that is looked at. The library always passes 1 for instance.
int ReadHWFRUData(const uint8_t* request, uint32_t requestLength, uint8_t* response, int instance);

// Bit n is set when FRU device n has failed to read.
extern uint32_t g_uiFRUReadError;

SIVO_END_DECLS
