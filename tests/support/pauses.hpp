// The test programs replace usleep and sleep, so that no test really waits.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace testing_support {

// The microseconds of each pause since the last call, in order.
std::vector<uint64_t> takePauses();

// Runs in the pausing thread at each pause; a test can change the hardware or hold a thread there.
void onPause(std::function<void(uint64_t microseconds)> action);

}  // namespace testing_support
