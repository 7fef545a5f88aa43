// SIVO_Init with each of its allocations failing in turn. This program takes the place of calloc
// and free, and tells the library's calls from the others' by where they come from.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstring>

#include "tests/library/host.hpp"

// The sanitizers call these while they start, before their own memory is ready to check them.
#define UNCHECKED __attribute__((no_sanitize("address", "undefined")))

namespace {

struct Allocations {
    // The library's next call with this number fails; the count goes on.
    long failing = -1;
    long calls = 0;
    // Blocks given to the library and not yet freed.
    static constexpr int kMaxLive = 64;
    void* live[kMaxLive] = {};
    int liveCount = 0;
};

Allocations allocations;

UNCHECKED bool fromTheLibrary(const void* caller) {
    static const void* libraryBase = [] {
        Dl_info info{};
        return dladdr(reinterpret_cast<const void*>(&SIVO_Init), &info) ? info.dli_fbase : nullptr;
    }();
    Dl_info info{};
    return dladdr(caller, &info) && info.dli_fbase == libraryBase;
}

UNCHECKED void forget(void* block) {
    for (int i = 0; i < allocations.liveCount; ++i) {
        if (allocations.live[i] == block) {
            allocations.live[i] = allocations.live[--allocations.liveCount];
            return;
        }
    }
}

// dlsym may allocate before it has found calloc.
alignas(16) char early[1024];
size_t earlyUsed = 0;

UNCHECKED void* allocateEarly(size_t count, size_t size) {
    void* block = early + earlyUsed;
    earlyUsed += (count * size + 15) & ~size_t{15};
    return earlyUsed <= sizeof early ? block : nullptr;
}

}  // namespace

// NOLINTBEGIN(bugprone-reserved-identifier): AddressSanitizer's names.
extern "C" void* __interceptor_calloc(size_t count, size_t size) __attribute__((weak));
extern "C" void __interceptor_free(void* block) __attribute__((weak));
// NOLINTEND(bugprone-reserved-identifier)

namespace {

// Under AddressSanitizer, its own; otherwise the C library's. Asking dlsym while the sanitizer
// starts would upset it.
template <typename Function>
UNCHECKED Function real(Function sanitizers, const char* name) {
    static Function found = nullptr;
    static bool finding = false;
    if (!found && !finding) {
        finding = true;
        found = sanitizers ? sanitizers : reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
        finding = false;
    }
    return found;
}

}  // namespace

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" UNCHECKED void* calloc(size_t count, size_t size) noexcept {
    auto* const next = real(__interceptor_calloc, "calloc");
    if (!next) return allocateEarly(count, size);
    if (!fromTheLibrary(__builtin_return_address(0))) return next(count, size);

    if (allocations.calls++ == allocations.failing) return nullptr;
    void* block = next(count, size);
    if (block && allocations.liveCount < Allocations::kMaxLive) {
        allocations.live[allocations.liveCount++] = block;
    }
    return block;
}

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" UNCHECKED void free(void* block) noexcept {
    if (block >= early && block < early + sizeof early) return;
    forget(block);
    real(__interceptor_free, "free")(block);
}

namespace testing_support {
namespace {

TEST(Allocation, EachFailureOfTheStartGivesEmptyTablesAndLeaksNothing) {
    const example::ExampleBoard& board = example::exampleBoards()[0];
    const TempFolder folder;
    folder.write("sensor_cfg.xml", exampleDescription(board));

    for (long failing = 0;; ++failing) {
        SCOPED_TRACE(testing::Message() << "allocation " << failing << " failing");
        simulate(board, folder);
        allocations = {.failing = failing};
        const int result = SIVO_Init(0);
        if (allocations.calls <= failing) {
            // Every allocation has failed once.
            EXPECT_EQ(result, 0);
            EXPECT_GT(failing, 0);
            SIVO_Exit();
            EXPECT_EQ(allocations.liveCount, 0);
            break;
        }
        EXPECT_EQ(result, -1);
        EXPECT_EQ(SIVO_GetTotalSensors(), 0);
        EXPECT_EQ(SIVO_GetTotalDevices(), 0);
        EXPECT_EQ(SIVO_GetSensorsTblEntry(0), nullptr);
        EXPECT_EQ(SIVO_GetDevicesTblEntry(0), nullptr);
        EXPECT_EQ(allocations.liveCount, 0);
    }
    allocations = {};
}

}  // namespace
}  // namespace testing_support
