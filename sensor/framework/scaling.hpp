// From a physical value to the raw reading that the host's conversion, M * raw * 10^R, turns back
// into it.
#pragma once

#include "sensor/framework/numbers.hpp"
#include "sensor/framework/sivo.h"

namespace sivo {

// value / 10^R.
double dividedByExponent(double value, const SensorInfo& info);

// value / M / 10^R, in that order. The caller has made sure that M is not 0.
double dividedByFactors(double value, const SensorInfo& info);

// False, and logged as "<function>: Using 0 as divisor!", when the factor is 0.
[[nodiscard]] bool isDivisor(uint32_t factor, const char* function = __builtin_FUNCTION(),
                             int line = __builtin_LINE());

// The two wordings for an M of 0; each takes the reading's name.
inline constexpr char kZeroFactor[] = "%s: ucMval == 0!\n";
inline constexpr char kZeroFactorUsed[] = "%s: Using 0 as divisor! ucMval = 0.";

// False, and logged, when the sensor's M is 0.
[[nodiscard]] bool hasFactorM(const Hal& request, const char* operation,
                              const char* format = kZeroFactor, int line = __builtin_LINE());

// Leaves the low 16 bits as the reading. Gives 0, to end an operation with.
inline int leaveWord(Hal& request, uint32_t reading) {
    storeU16(request.pword, lowWord(reading));
    return 0;
}

// Leaves the low byte as the reading and clears byte 1. Gives 0, to end an operation with.
inline int leaveByte(Hal& request, uint32_t reading) {
    request.pword[0] = static_cast<uint8_t>(reading);
    request.pword[1] = 0;
    return 0;
}

// leaveByte of a temperature, which it also marks as valid.
inline int reportDegrees(Hal& request, uint8_t degrees) {
    request.status_code = HalStatusValid;
    return leaveByte(request, degrees);
}

// leaveByte of the value divided by the sensor's factors and truncated; a negative one reads 0.
int leaveScaledByte(Hal& request, double value);

}  // namespace sivo
