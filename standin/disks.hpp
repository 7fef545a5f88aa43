#pragma once

#include <map>
#include <utility>

#include "platform/disks.h"

namespace standin {

// What the slot queries answer. A query for anything else fails and writes nothing.
struct DiskSlots {
    std::map<uint8_t, uint8_t> types;       // by slot
    std::map<uint8_t, uint8_t> nairnTypes;  // the same for TARN_NairnGetDiskTypeNoLock
    std::map<std::pair<uint32_t, uint8_t>, uint8_t> positions;  // by slot and backplane type
};

extern DiskSlots diskSlots;

}  // namespace standin
