#pragma once

#include <map>

#include "platform/dpu.h"

namespace standin {

// What the DPU service answers, by reading point. Any other point is absent.
extern std::map<uint8_t, int> dpuTemperatures;

}  // namespace standin
