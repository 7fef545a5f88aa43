// The shared variables start zeroed; set them directly.
#pragma once

#include <map>

#include "platform/backplanes.h"

namespace standin {

// What GetSaxeBackPlaneInfo answers, by position. The query fails for any other position.
extern std::map<uint32_t, uint8_t> saxeBackplaneTypes;

}  // namespace standin
