// What the user table and the channels have in common about their default accounts.
#pragma once

#include <cstddef>
#include <cstdint>

namespace sivo::config {

// "USER", in the ID of a defined user slot or channel entry. An empty one has 0.
constexpr uint32_t kUserMarker = 0x55534552;

// How many accounts, from the first, a load overwrites under the cover condition.
constexpr size_t kCoveredAccounts = 2;

// Logs an administrator id that is not valid; the condition never holds for one.
bool coverConditionHolds(int coverFlag, uint8_t administratorId, const char* logSource);

}  // namespace sivo::config
