/*
 * Copies and formats text into fixed buffers, cutting it to fit and returning the length stored.
 * With size 4, "12345" becomes "123" and gives 3; with size 0 nothing is written, not even the
 * terminator.
 */
#include "platform/text.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

size_t TARN_Strlcpy(char* destination, const char* source, size_t size) {
    if (size == 0) return 0;
    const size_t length = strnlen(source, size - 1);
    std::memcpy(destination, source, length);
    destination[length] = '\0';
    return length;
}

int TARN_Scnprintf(char* destination, size_t size, const char* format, ...) {
    if (size == 0) return 0;
    va_list values;
    va_start(values, format);
    const int wanted = std::vsnprintf(destination, size, format, values);
    va_end(values);
    // vsnprintf returns the length it wanted, so this brings it down to what was stored; a
    // negative result passes through.
    return std::min(wanted, static_cast<int>(size - 1));
}
