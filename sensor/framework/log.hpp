#pragma once

#include "platform/diag.h"

namespace sivo {

// The name under which the firmware files the sensor side's messages and transfers.
inline constexpr char kSourceName[] = "ast2500evb";

}  // namespace sivo

#define SIVO_LOG(level, ...) DiagLogOut(level, __LINE__, ::sivo::kSourceName, __VA_ARGS__)
#define SIVO_TRACE(option, ...) DebugOptionLog(option, ::sivo::kSourceName, __LINE__, __VA_ARGS__)
