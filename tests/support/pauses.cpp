/*
 * Takes the place of the C library's sleep calls: each is logged in microseconds, then handed to
 * the action a test may have set, and returns at once unless that action waits.
 */
#include "tests/support/pauses.hpp"

#include <unistd.h>

#include <mutex>
#include <utility>

namespace testing_support {
namespace {

struct Pauses {
    std::mutex mutex;
    std::vector<uint64_t> lengths;
    std::function<void(uint64_t)> action;
};

// Never destroyed: the library's detached thread may pause while the process exits.
Pauses& pauses = *new Pauses;

void pauseFor(uint64_t microseconds) {
    std::unique_lock lock(pauses.mutex);
    pauses.lengths.push_back(microseconds);
    // The action is copied and runs unlocked, as it may block for long or call onPause() or
    // takePauses(), which need the same mutex.
    const auto action = pauses.action;
    lock.unlock();
    if (action) action(microseconds);
}

}  // namespace

std::vector<uint64_t> takePauses() {
    const std::scoped_lock lock(pauses.mutex);
    return std::exchange(pauses.lengths, {});
}

void onPause(std::function<void(uint64_t)> action) {
    const std::scoped_lock lock(pauses.mutex);
    pauses.action = std::move(action);
}

}  // namespace testing_support

extern "C" int usleep(useconds_t microseconds) {
    testing_support::pauseFor(microseconds);
    return 0;
}

extern "C" unsigned sleep(unsigned seconds) {
    // The 64-bit factor keeps long sleeps from wrapping: 5000 seconds are 5,000,000,000
    // microseconds, above the 32-bit range.
    testing_support::pauseFor(seconds * 1'000'000ULL);
    return 0;
}
