#pragma once

#include <vector>

#include "platform/regulators.h"

namespace standin {

enum class Level { kLow, kHigh };

struct RegulatorServices {
    std::vector<Level> gpioA2;  // each level that the pin was driven to
    int masterSwitch = 0;
    int vrSwitch = 0;
};

extern RegulatorServices regulatorServices;

}  // namespace standin
