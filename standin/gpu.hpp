#pragma once

#include "platform/gpu.h"

namespace standin {

// What the GPU services answer.
struct Gpus {
    uint32_t totalWatts = 0;
};

extern Gpus gpus;

}  // namespace standin
