#pragma once

#include <map>
#include <utility>

#include "platform/gpu.h"

namespace standin {

// What the GPU services answer.
struct Gpus {
    uint32_t totalWatts = 0;
    std::map<std::pair<int, int>, uint8_t> baseboard;  // by code and index; any other fails
};

extern Gpus gpus;

}  // namespace standin
