// The board services' bounded text helpers. The library ignores their results.
#pragma once

#include <stddef.h>

#include "platform/linkage.h"

SIVO_BEGIN_DECLS

// Copies at most size - 1 characters and always ends the destination with a NUL.
size_t TARN_Strlcpy(char* destination, const char* source, size_t size);

// Formats at most size - 1 characters and always ends the destination with a NUL.
int TARN_Scnprintf(char* destination, size_t size, const char* format, ...) SIVO_PRINTF(3, 4);

SIVO_END_DECLS
