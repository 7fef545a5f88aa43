// What all PMBus drivers share: command codes, the packet error code and the number formats.
// Nothing here touches a bus.
#pragma once

#include <cstdint>
#include <span>

namespace sivo::pmbus {

inline constexpr uint8_t kPage = 0x00;
inline constexpr uint8_t kClearFaults = 0x03;
inline constexpr uint8_t kPhase = 0x04;
inline constexpr uint8_t kStoreDefaultAll = 0x11;
inline constexpr uint8_t kStoreUserAll = 0x15;
inline constexpr uint8_t kVoutMode = 0x20;
inline constexpr uint8_t kIoutCalGain = 0x38;
inline constexpr uint8_t kIoutCalOffset = 0x39;
inline constexpr uint8_t kIoutOcFaultLimit = 0x46;
inline constexpr uint8_t kIoutOcWarnLimit = 0x4A;
inline constexpr uint8_t kOtFaultLimit = 0x4F;
inline constexpr uint8_t kOtWarnLimit = 0x51;
inline constexpr uint8_t kPoutOpFaultLimit = 0x68;
inline constexpr uint8_t kPoutOpWarnLimit = 0x6A;
inline constexpr uint8_t kStatusWord = 0x79;
inline constexpr uint8_t kStatusVout = 0x7A;
inline constexpr uint8_t kStatusIout = 0x7B;
inline constexpr uint8_t kStatusInput = 0x7C;
inline constexpr uint8_t kStatusTemperature = 0x7D;
inline constexpr uint8_t kStatusCml = 0x7E;
inline constexpr uint8_t kStatusFans12 = 0x81;
inline constexpr uint8_t kReadVin = 0x88;
inline constexpr uint8_t kReadVout = 0x8B;
inline constexpr uint8_t kReadTemperature1 = 0x8D;
inline constexpr uint8_t kReadTemperature2 = 0x8E;
inline constexpr uint8_t kReadTemperature3 = 0x8F;
inline constexpr uint8_t kReadFanSpeed1 = 0x90;
inline constexpr uint8_t kReadPout = 0x96;
inline constexpr uint8_t kRevision = 0x98;
inline constexpr uint8_t kUserData07 = 0xB7;

// The SMBus CRC-8 (x^8 + x^2 + x + 1) of the bytes, continued from `crc`.
uint8_t crc8(std::span<const uint8_t> bytes, uint8_t crc = 0);

// The packet error code covers every byte on the wire, addresses included. `slave` is the 8-bit
// write address; the bytes of a write begin with the command.
uint8_t pecOfWrite(uint8_t slave, std::span<const uint8_t> bytes);
uint8_t pecOfRead(uint8_t slave, uint8_t command, std::span<const uint8_t> data);

// LINEAR11 is Y * 2^N, with N in bits 15..11 and Y in bits 10..0. Every result is exact.
int linear11Exponent(uint16_t word);
double linear11(uint16_t word);
// With Y from 0 to 2047 instead of two's complement.
double linear11Unsigned(uint16_t word);
// A temperature as the host takes it: whole degrees, 0 for any below zero, the low 8 bits.
uint8_t linear11Degrees(uint16_t word);

// Volts of a READ_VOUT word in linear mode. Only the exponent bits of VOUT_MODE are looked at.
double linear16(uint16_t mantissa, uint8_t voutMode);

struct DirectCoefficients {
    uint16_t m;  // not 0
    uint16_t b;
    int32_t r;
};

// DIRECT format, (Y * 10^-R - b) / m, with the dividend cut to a whole number.
float direct(int y, const DirectCoefficients& coefficients);

}  // namespace sivo::pmbus
