#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/fans.h"

namespace standin {

// What the fan services answer; whatever is not listed reads 0. The fans' microcontrollers are
// devices on the simulated I2C bus.
struct Fans {
    using Index = std::pair<uint32_t, uint32_t>;  // a fan, and one of its rotors or tachometers

    std::optional<uint32_t> inPlace = 0;  // an empty value makes the query fail
    uint8_t count = 0;
    int performanceType = 0;
    std::map<Index, int32_t> rpm;
    std::map<Index, uint16_t> percent;
    std::map<Index, uint16_t> tachometerCounts;
    std::vector<Index> connected;  // each tachometer that was connected, in order
};

extern Fans fans;

}  // namespace standin
