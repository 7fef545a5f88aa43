#pragma once

#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "platform/soc.h"

namespace standin {

// The SoC's converter. Its control and data registers are the only ones that exist.
struct Adc {
    std::map<uint32_t, uint16_t> channels;  // one that is not listed converts to 0
    // For the next reads of the data register, one each; the last one stays. An empty value fails.
    std::deque<std::optional<uint32_t>> samples = {0x200};
    std::vector<uint32_t> controlWrites;  // in order, a failed one included
    std::optional<size_t> failingWrite;   // a position in controlWrites
};

extern Adc adc;

}  // namespace standin
