// Simulated Intel processors behind the PECI library.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <utility>

#include "platform/peci.h"

namespace standin {

struct PeciProcessor {
    struct Answer {
        std::array<uint8_t, 4> data;
        uint8_t completionCode = PeciCompletionSuccess;
    };

    std::optional<int16_t> temperature;  // GetTemp's value; without one the command fails
    // By index and parameter. RdPkgConfig fails for any other.
    std::map<std::pair<int, int>, Answer> packageConfig;
};

// A command fails when its read length or its request is malformed.
struct Peci {
    std::map<uint8_t, PeciProcessor> processors;  // by client address; no other answers
    int commands = 0;                             // how many have been sent, pings included
};

extern Peci peci;

}  // namespace standin
