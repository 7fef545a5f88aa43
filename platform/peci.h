// The firmware's PECI library, through which Intel processors are asked.
#pragma once

#include <stdint.h>

#include "platform/linkage.h"

SIVO_BEGIN_DECLS

enum { PeciResponseSize = 16, PeciPkgConfigRequestSize = 5, PeciCompletionSuccess = 0x40 };

// Each gives 0 on success. The library passes 0 for the device and for every option, and a response
// buffer of PeciResponseSize bytes.

int peci_cmd_ping(int device, uint8_t client);

// GetTemp. Bytes 0 and 1 of the response are signed and little-endian: sixty-fourths of a degree
// relative to Tjmax.
int peci_cmd_read_temp(int device, uint8_t client, int option1, int option2, int option3,
                       uint32_t* readLength, uint8_t* response);

// RdPkgConfig. The request is {4, 0, index, parameter low, parameter high}; the response is the
// completion code and then four data bytes.
int peci_cmd_rdpkgconfig(int device, uint8_t client, int option1, int option2, int option3,
                         uint32_t* readLength, uint8_t* request, uint8_t* response);

SIVO_END_DECLS
