// The checks with which an operation opens. They log what is wrong and never touch the status.
#pragma once

#include "sensor/framework/log.hpp"
#include "sensor/framework/numbers.hpp"
#include "sensor/framework/sivo.h"

namespace sivo {

// How an operation words a failed check; the texts are part of the firmware's interface and differ
// on purpose. With `operation` set, the format begins with a "%s" for it. An index check passes the
// index last.
struct Complaint {
    const char* format;
    const char* operation = nullptr;
    const char* source = kSourceName;
    int level = DiagCritical;
};

inline constexpr Complaint kNoRequest{"pstSensorProperty or pstHal is NULL\n"};
inline constexpr Complaint kBadIndex{"uiTblIndex is error :%d\n"};
inline constexpr Complaint kBadIndexNoLineEnd{"uiTblIndex is error :%d"};

constexpr Complaint noRequestIn(const char* operation) {
    return {"%s pstSensorProperty or pstHal is NULL\n", operation};
}
constexpr Complaint badIndexIn(const char* operation) {
    return {"%s uiTblIndex is error :%d\n", operation};
}

[[nodiscard]] bool hasRequest(const Hal* request, const Complaint& complaint = kNoRequest,
                              int line = __builtin_LINE());

// The record that uiTblIndex names, or null.
SensorCfg* sensorAt(const Hal& request, const Complaint& complaint = kBadIndex,
                    int line = __builtin_LINE());
DevCfg* deviceAt(const Hal& request, const Complaint& complaint = kBadIndex,
                 int line = __builtin_LINE());

// Both checks in one. With an operation's name, the texts begin with it.
SensorCfg* sensorFor(const Hal* request, const char* operation = nullptr,
                     int line = __builtin_LINE());
DevCfg* deviceFor(const Hal* request, const char* operation = nullptr, int line = __builtin_LINE());

// For a null pointer, logs "Pointer <name> is Null, File:... Func:... Line:...".
void logMissingPointer(const char* name, const char* function, int line);
[[nodiscard]] inline bool isGiven(const void* pointer, const char* name,
                                  const char* function = __builtin_FUNCTION(),
                                  int line = __builtin_LINE()) {
    if (!pointer) logMissingPointer(name, function, line);
    return pointer != nullptr;
}

// Ends an operation whose outcome is a status: `return report(hal, HalStatusNotAvail);`.
inline int report(Hal& request, HalStatus status) {
    request.status_code = status;
    return 0;
}

// The same for an operation that has no reading and gives -1.
inline int reject(Hal& request, HalStatus status) {
    request.status_code = status;
    return -1;
}

// R of the sensor's conversion, value = (M * raw + B) * 10^R.
constexpr int resultExponent(const SensorInfo& info) { return signExtend(info.ucRBExp >> 4, 4); }

}  // namespace sivo
