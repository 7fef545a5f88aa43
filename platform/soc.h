// The SoC's registers and its analog-to-digital converter.
#pragma once

#include <stdint.h>

#include "platform/linkage.h"

SIVO_BEGIN_DECLS

struct Hal;

// Each moves `size` bytes at an offset within the named module and gives 0 on success.
int read_cpu_reg(const char* module, uint32_t offset, uint32_t* value, uint32_t size);
int write_cpu_reg(const char* module, uint32_t offset, uint32_t value, uint32_t size);

// Converts the request's uiAdcChannel and leaves the 16-bit result in pword. Its result is not
// used.
int adc_read(struct Hal* request);

// The converter's offset in counts, which the library measures for the ADC service.
extern int32_t g_iADCCompensatingValue;

SIVO_END_DECLS
