#include "sensor/drivers/pmbus.hpp"

#include <cmath>

#include "sensor/framework/numbers.hpp"

namespace sivo::pmbus {
namespace {

constexpr int kMantissaBits = 11;
constexpr int kExponentBits = 5;

}  // namespace

uint8_t crc8(std::span<const uint8_t> bytes, uint8_t crc) {
    for (const uint8_t byte : bytes) {
        // Eight shifts at once: x^8 leaves the remainder x^2 + x + 1. Multiplying by that spills
        // two bits, which are reduced in the same way.
        const unsigned value = crc ^ byte;
        const unsigned product = value ^ value << 1 ^ value << 2;
        const unsigned spilled = product >> 8;
        crc = lowByte(product ^ spilled ^ spilled << 1 ^ spilled << 2);
    }
    return crc;
}

uint8_t pecOfWrite(uint8_t slave, std::span<const uint8_t> bytes) {
    return crc8(bytes, crc8({&slave, 1}));
}

uint8_t pecOfRead(uint8_t slave, uint8_t command, std::span<const uint8_t> data) {
    const uint8_t head[] = {slave, command, lowByte(slave + 1)};
    return crc8(data, crc8(head));
}

int linear11Exponent(uint16_t word) { return signExtend(word >> kMantissaBits, kExponentBits); }

double linear11(uint16_t word) {
    return std::ldexp(signExtend(word, kMantissaBits), linear11Exponent(word));
}

double linear11Unsigned(uint16_t word) {
    return std::ldexp(word & ((1 << kMantissaBits) - 1), linear11Exponent(word));
}

uint8_t linear11Degrees(uint16_t word) { return lowByte(saturate<uint32_t>(linear11(word))); }

double linear16(uint16_t mantissa, uint8_t voutMode) {
    return std::ldexp(mantissa, signExtend(voutMode, kExponentBits));
}

float direct(int y, const DirectCoefficients& coefficients) {
    const double scale = std::pow(10.0, -static_cast<double>(coefficients.r));
    const auto dividend = saturate<int32_t>(y * scale - coefficients.b);
    return static_cast<float>(dividend) / static_cast<float>(coefficients.m);
}

}  // namespace sivo::pmbus
