// The firmware's APML library, through which AMD processors are asked.
#pragma once

#include <stdint.h>

#include "platform/linkage.h"

SIVO_BEGIN_DECLS

enum { ApmlRequestSize = 2, ApmlResponseSize = 5 };

// The library passes 1 for every bmcInstance.

// 1 when the APML library is initialised.
int apml_init_check(void);
// 0 on success.
int ApmlInit(int bmcInstance);

// Non-zero when processor 0 or 1 is fitted.
int GetCPUPresentStatus(uint8_t processor);

// The request is {processor, 0}. Each gives ApmlResponseSize on success, with little-endian
// milliwatts in bytes 1 to 4 of the response.
int ApmlReadPackagePowerConsumption(uint8_t* request, uint32_t requestLength, uint8_t* response,
                                    int bmcInstance);
int ApmlReadVDDIOMemPower(uint8_t* request, uint32_t requestLength, uint8_t* response,
                          int bmcInstance);

SIVO_END_DECLS
