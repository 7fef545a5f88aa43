#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>

#include "platform/storage.h"

namespace standin {

// What the storage service holds. A query for anything else fails and writes nothing.
struct Storage {
    std::map<std::string, uint8_t> diskSensors;             // by sensor name
    std::map<std::pair<std::string, int>, uint8_t> drives;  // by group and index
    std::array<uint8_t, 8> bays{};
};

extern Storage storage;

}  // namespace standin
