#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/fru.h"

namespace standin {

struct Fru {
    std::map<uint8_t, std::string> partCodes;    // by device id; any other device fails
    int busyReads = 0;                           // this many reads fail before any succeeds
    std::vector<std::vector<uint8_t>> requests;  // each one received
};

extern Fru fru;

}  // namespace standin
