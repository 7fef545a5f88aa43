// What stands between these two marks crosses the library's boundary, in either direction: it has
// C linkage and is visible to the dynamic linker. Everything else in the library is hidden.
#pragma once

#ifdef __cplusplus
#define SIVO_BEGIN_DECLS \
    extern "C" {         \
    _Pragma("GCC visibility push(default)")
#define SIVO_END_DECLS            \
    _Pragma("GCC visibility pop") \
    }
#else
#define SIVO_BEGIN_DECLS _Pragma("GCC visibility push(default)")
#define SIVO_END_DECLS _Pragma("GCC visibility pop")
#endif

#define SIVO_PRINTF(formatAt, valuesAt) __attribute__((format(printf, formatAt, valuesAt)))
