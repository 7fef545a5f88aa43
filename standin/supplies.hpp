#pragma once

#include <map>
#include <optional>

#include "platform/supplies.h"

namespace standin {

struct Supplies {
    std::map<uint8_t, uint8_t> oemIds;  // by supply index; the query fails for any other
    int powerOffFlag = 0;
    std::optional<HscCoefficients> hotSwapCoefficients;
};

extern Supplies supplies;

}  // namespace standin
