// The board's CPLD as plain registers. Safe to use from several threads.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/cpld.h"

namespace standin::cpld {

// A register that was never set reads 0. An empty value makes reads and writes of it fail.
void set(uint16_t address, std::optional<uint8_t> value);
std::optional<uint8_t> get(uint16_t address);

}  // namespace standin::cpld
