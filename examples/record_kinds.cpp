#include "examples/record_kinds.hpp"

#include "config/settings/settings.h"

namespace example {
namespace {

// clang-format off
constexpr RecordKind kRecordKinds[] = {
    // General settings
    {"watchdog", WDTConfig_LoadFile, WDTConfig_SaveFile, WDTConfigSize, {"TmrActions", 1, 3}},

    // Users, passwords and channel access

    // LAN channels
};
// clang-format on

}  // namespace

std::span<const RecordKind> recordKinds() { return kRecordKinds; }

}  // namespace example
