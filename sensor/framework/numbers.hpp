// Numbers in byte buffers, and conversions that give the same result on every processor.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>

namespace sivo {

constexpr uint8_t lowByte(std::integral auto value) { return static_cast<uint8_t>(value); }
constexpr uint8_t highByte(uint16_t value) { return lowByte(value >> 8); }
constexpr uint16_t lowWord(std::integral auto value) { return static_cast<uint16_t>(value); }

// Little-endian unless the name says otherwise; no alignment is needed.
constexpr uint16_t loadU16(const uint8_t* bytes) { return lowWord(bytes[0] | bytes[1] << 8); }
constexpr uint16_t loadU16BigEndian(const uint8_t* bytes) {
    return lowWord(bytes[0] << 8 | bytes[1]);
}
constexpr uint32_t loadU32(const uint8_t* bytes) {
    return loadU16(bytes) | uint32_t{loadU16(bytes + 2)} << 16;
}

constexpr void storeU16(uint8_t* bytes, uint16_t value) {
    bytes[0] = lowByte(value);
    bytes[1] = highByte(value);
}
constexpr void storeU32(uint8_t* bytes, uint32_t value) {
    storeU16(bytes, lowWord(value));
    storeU16(bytes + 2, lowWord(value >> 16));
}

// Truncates toward zero, stops at the type's limits and takes NaN as 0. This is what ARM does for
// a plain cast; x86-64 does otherwise, and the language leaves it undefined.
template <std::integral Integer>
constexpr Integer saturate(double value) {
    static_assert(sizeof(Integer) <= 4, "a double must hold the limits exactly");
    using Limits = std::numeric_limits<Integer>;
    if (value >= Limits::max()) return Limits::max();
    if (value <= Limits::min()) return Limits::min();
    return __builtin_isnan(value) ? 0 : static_cast<Integer>(value);
}

// The low 16 bits of a value that is truncated to an unsigned number; a negative one gives 0.
constexpr uint16_t truncatedWord(double value) { return lowWord(saturate<uint32_t>(value)); }

// The two's complement value of the low `bits` bits.
constexpr int signExtend(uint32_t value, int bits) {
    const uint32_t sign = 1U << (bits - 1);
    return static_cast<int>(((value & (2 * sign - 1)) ^ sign) - sign);
}

// One step of a running maximum, which is empty until it has had a value.
template <typename Value>
constexpr void keepHighest(std::optional<Value>& highest, Value value) {
    if (!highest || value > *highest) highest = value;
}

}  // namespace sivo
