// Simulated AMD processors behind the APML library.
#pragma once

#include <map>
#include <optional>

#include "platform/apml.h"

namespace standin {

// An empty value makes its read fail.
struct ApmlProcessor {
    std::optional<uint32_t> packageMilliwatts = {};
    std::optional<uint32_t> memoryMilliwatts = {};
};

struct Apml {
    std::map<uint8_t, ApmlProcessor> processors;  // the fitted ones, by index
    bool initialised = false;                     // every read fails until it is
    int initResult = 0;
    int powerReads = 0;  // of either kind, answered or not
};

extern Apml apml;

}  // namespace standin
