// Access to the board's CPLD, through pointers that the firmware sets.
#pragma once

#include <stdint.h>

#include "platform/linkage.h"

SIVO_BEGIN_DECLS

// Each moves one byte and gives 0 on success.
extern int (*g_pfCpldRead)(uint16_t address, uint8_t* value);
extern int (*g_pfCpldWrite)(uint16_t address, uint8_t value);

// The firmware's CPLD handle. The library looks at one word, which is non-zero once the CPLD
// service is installed.
enum { CpldHandleInstalledWord = 5 };
extern uint32_t g_HALCPLDHandle[];

SIVO_END_DECLS
