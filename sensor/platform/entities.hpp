// The IPMI entity ids that the readers look for.
#pragma once

#include <cstdint>

namespace sivo::entity {

constexpr uint8_t kProcessor = 0x03;
constexpr uint8_t kMemoryModule = 0x08;
constexpr uint8_t kAddInCard = 0x0B;
constexpr uint8_t kMemoryDevice = 0x20;

}  // namespace sivo::entity
