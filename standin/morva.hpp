// The tables start empty and the flags at 0.
#pragma once

#include <vector>

#include "platform/morva.h"

namespace standin {

constexpr uint32_t kMorvaWriteRows = 16;

// Each fills one of the tables and its count.
void setIna220Writes(const std::vector<MorvaWrite>& writes);
void setMp5023Writes(const std::vector<MorvaWrite>& writes);

}  // namespace standin
