// The customer ids that the library tells apart. The firmware gives them no names.
#pragma once

#include <cstdint>

namespace sivo {

using CustomerId = uint32_t;

namespace customer {

constexpr CustomerId k00 = 0x00;
constexpr CustomerId k01 = 0x01;
constexpr CustomerId k02 = 0x02;
constexpr CustomerId k03 = 0x03;
constexpr CustomerId k04 = 0x04;
constexpr CustomerId k06 = 0x06;
constexpr CustomerId k08 = 0x08;
constexpr CustomerId k09 = 0x09;
constexpr CustomerId k0A = 0x0A;
constexpr CustomerId k0C = 0x0C;
constexpr CustomerId k0F = 0x0F;
constexpr CustomerId k11 = 0x11;

}  // namespace customer
}  // namespace sivo
