/*
 * Answers the firmware's processor and DIMM queries from the values in processors, and keeps its
 * named file locks there. A lock is held from AcquireLock until ReleaseLock is given its handle,
 * or until a reset.
 */
#include "standin/processors.hpp"

#include <algorithm>
#include <cstring>

#include "standin/answer.hpp"
#include "standin/mutex.hpp"
#include "standin/reset.hpp"

uint16_t ausCPUPower[CpuMax];
pthread_mutex_t g_SPDChange;
uint8_t g_SPDTemperatureFlag;

namespace standin {

Processors processors;

static const OnReset onReset([] {
    processors = {};
    std::ranges::fill(ausCPUPower, 0);
    resetMutex(g_SPDChange);
    g_SPDTemperatureFlag = 0;
});

}  // namespace standin

using standin::answer;
using standin::processors;

int TARN_GetCpuState(uint8_t* presence) { return answer(processors.presence, presence); }

int TARN_Get_CpuPreState(uint8_t cpuNumber, uint8_t* present) {
    *present = processors.absentCpuNumbers.contains(cpuNumber) ? 0 : 1;
    return 0;
}

int TARN_FileLock_AcquireLock(const char* name, uint32_t nameSize, uint32_t* handle) {
    auto& locks = processors.fileLocks;
    // The size must count the terminating zero: 4 for "abc".
    if (nameSize != std::strlen(name) + 1) return -1;
    if (std::ranges::any_of(locks, [&](const auto& held) { return held.second == name; })) {
        return -1;
    }
    *handle = locks.empty() ? 1 : locks.rbegin()->first + 1;
    // The handle is one above the highest still held, so it cannot clash with another: with 1 and
    // 3 held, the next is 4.
    locks[*handle] = name;
    return 0;
}

int TARN_FileLock_ReleaseLock(uint32_t handle) {
    // erase gives the number of locks removed, so a handle that is not held fails.
    return processors.fileLocks.erase(handle) == 1 ? 0 : -1;
}

int TARN_GetDIMMReadFlag(uint8_t* flag) { return answer(processors.dimmReadFlag, flag); }
int GetDIMMReadFlagAMDTovra(uint8_t* flag) { return answer(processors.tovraDimmReadFlag, flag); }
