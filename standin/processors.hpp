#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/processors.h"

namespace standin {

// An empty value makes its query fail.
struct Processors {
    std::optional<uint8_t> presence = 0x03;  // TARN_GetCpuState's byte
    std::set<uint8_t> absentCpuNumbers;      // for TARN_Get_CpuPreState
    std::optional<uint8_t> dimmReadFlag = 0;
    std::optional<uint8_t> tovraDimmReadFlag = 0;
    // The names of the locks that are held, by handle. Asking for one of them again fails.
    std::map<uint32_t, std::string> fileLocks;
};

extern Processors processors;

}  // namespace standin
