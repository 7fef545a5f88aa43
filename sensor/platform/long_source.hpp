// The firmware files the messages of most processor, memory and GPU readers under a longer source
// name than those of the other drivers. Their transfers carry the usual one.
#pragma once

#include "sensor/framework/request.hpp"

namespace sivo::long_source {

inline constexpr char kName[] = "ast2500evb.c";

inline constexpr Complaint kNoRequest{sivo::kNoRequest.format, nullptr, kName};
inline constexpr Complaint kBadIndex{sivo::kBadIndex.format, nullptr, kName};

inline SensorCfg* sensorFor(const Hal* request, int line = __builtin_LINE()) {
    return hasRequest(request, kNoRequest, line) ? sensorAt(*request, kBadIndex, line) : nullptr;
}

}  // namespace sivo::long_source

#define SIVO_LOG_LONG(level, ...) \
    DiagLogOut(level, __LINE__, ::sivo::long_source::kName, __VA_ARGS__)
