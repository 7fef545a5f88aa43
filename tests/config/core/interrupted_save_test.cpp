// A save that dies at one of its system calls, or finds the disk full, leaves the old file or the
// new one. The program replaces the file calls that a save makes; outside a save they pass through.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "examples/record_kinds.hpp"
#include "tests/support/record_file.hpp"

namespace {

// What the save that runs next meets. Calls are counted from its start.
struct Trouble {
    int dieAt = 0;               // the call, from 1, at which the process ends; 0 for none
    long room = -1;              // the bytes that the disk still takes; negative for no limit
    const char* full = nullptr;  // a call that reports the disk full after it has run
};

constinit bool counting = false;
constinit int callsMade = 0;
constinit Trouble trouble{};
constinit std::array<const char*, 64> callsSeen{};  // the first of them, in order

constexpr int kDied = 86;
constexpr int kSaved = 0;
constexpr int kRefused = 1;

// A disk takes a large file a few blocks at a time, so that a process can die between them.
constexpr size_t kLargestWrite = 4096;

template <typename Function>
Function* next(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

void count(const char* call) {
    if (!counting) return;
    if (++callsMade == trouble.dieAt) _exit(kDied);
    if (callsMade <= static_cast<int>(callsSeen.size())) callsSeen[callsMade - 1] = call;
}

// For a call that has run: -1 with ENOSPC if the disk is full there, or else `result`.
template <typename Result>
Result afterwards(const char* call, Result result) {
    if (!counting || !trouble.full || std::strcmp(call, trouble.full) != 0) return result;
    errno = ENOSPC;
    return -1;
}

}  // namespace

// The C library names its parameters with reserved words.
// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name)
extern "C" {

int open(const char* path, int flags, ...) {
    static auto* const real = next<int(const char*, int, ...)>("open");
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    count("open");
    return real(path, flags, mode);
}

int mkostemp(char* pattern, int flags) {
    static auto* const real = next<int(char*, int)>("mkostemp");
    count("mkostemp");
    return real(pattern, flags);
}

ssize_t read(int file, void* bytes, size_t size) {
    static auto* const real = next<ssize_t(int, void*, size_t)>("read");
    count("read");
    return real(file, bytes, size);
}

ssize_t write(int file, const void* bytes, size_t size) {
    static auto* const real = next<ssize_t(int, const void*, size_t)>("write");
    if (counting) {
        count("write");
        size = std::min(size, kLargestWrite);
        if (trouble.room >= 0) {
            if (trouble.room == 0) {
                errno = ENOSPC;
                return -1;
            }
            size = std::min<size_t>(size, trouble.room);
            trouble.room -= static_cast<long>(size);
        }
    }
    return real(file, bytes, size);
}

int stat64(const char* path, struct stat64* status) noexcept {
    static auto* const real = next<int(const char*, struct stat64*)>("stat64");
    count("stat64");
    return real(path, status);
}

int fchmod(int file, mode_t mode) noexcept {
    static auto* const real = next<int(int, mode_t)>("fchmod");
    count("fchmod");
    return real(file, mode);
}

int fsync(int file) {
    static auto* const real = next<int(int)>("fsync");
    count("fsync");
    return afterwards("fsync", real(file));
}

int close(int file) {
    static auto* const real = next<int(int)>("close");
    count("close");
    return afterwards("close", real(file));
}

int rename(const char* from, const char* to) noexcept {
    static auto* const real = next<int(const char*, const char*)>("rename");
    count("rename");
    return real(from, to);
}

int unlink(const char* path) noexcept {
    static auto* const real = next<int(const char*)>("unlink");
    count("unlink");
    return real(path);
}

}  // extern "C"
// NOLINTEND(readability-inconsistent-declaration-parameter-name)

namespace {

using namespace testing_support;

// Saves the record with its example setting in a child process that meets `meets`.
int saveInChild(RecordFile& file, const example::RecordKind::Setting& setting,
                const Trouble& meets) {
    const pid_t child = fork();
    if (child == 0) {
        file[setting.position] = setting.value;
        trouble = meets;
        counting = true;
        const int result = file.save();
        counting = false;
        _exit(result == 0 ? kSaved : kRefused);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

size_t filesIn(const std::string& folder) {
    const auto entries = std::filesystem::directory_iterator(folder);
    return std::distance(begin(entries), end(entries));
}

// A record as a load from an empty file leaves it, saved; then the same with the kind's setting.
struct Versions {
    std::string old, fresh;
};

Versions versionsOf(RecordFile& file, const example::RecordKind::Setting& setting) {
    EXPECT_EQ(file.load(), 0);
    const Image defaults = file.image();
    file[setting.position] = setting.value;
    EXPECT_EQ(file.save(), 0);
    const std::string fresh = file.content();
    file.put(0, defaults);
    EXPECT_EQ(file.save(), 0);
    return {file.content(), fresh};
}

const example::RecordKind& kindNamed(std::string_view name) {
    return *std::ranges::find_if(
        example::recordKinds(), [&](const example::RecordKind& kind) { return kind.name == name; });
}

// All kinds share one save; these are a small file, a large one and the two that hold credentials.
TEST(InterruptedSave, LeavesTheOldFileOrTheNewWhereverItDies) {
    for (const char* name : {"watchdog", "users", "passwords", "lan1"}) {
        const example::RecordKind& kind = kindNamed(name);
        for (const uint32_t keepsHandle : {0U, 1U}) {
            SCOPED_TRACE(std::string(kind.name) + (keepsHandle ? ", handle kept" : ""));
            RecordFile file({kind.load, kind.save, kind.size});
            g_corefeatures[FeatureKeepIniHandles] = keepsHandle;
            const auto [old, fresh] = versionsOf(file, kind.setting);
            ASSERT_NE(old, fresh);

            bool sawOld = false, sawNew = false;
            for (int call = 1;; ++call) {
                ASSERT_LT(call, 1000);
                const int outcome = saveInChild(file, kind.setting, {.dieAt = call});
                const std::string left = file.content();
                if (outcome == kSaved) {
                    EXPECT_EQ(left, fresh);
                    break;
                }
                ASSERT_EQ(outcome, kDied) << "at call " << call;
                EXPECT_TRUE(left == old || left == fresh) << "died at call " << call;
                sawOld |= left == old;
                sawNew |= left == fresh;

                // Whatever the dead save left beside the file, the next one goes through.
                ASSERT_EQ(file.save(), 0) << "after dying at call " << call;
                ASSERT_EQ(file.content(), old);
            }
            EXPECT_TRUE(sawOld) << "no call before the file was replaced";
            EXPECT_TRUE(sawNew) << "no call after the file was replaced";
        }
    }
}

TEST(InterruptedSave, FailsOnAFullDiskAndLeavesTheOldFileAlone) {
    const struct {
        const char* name;
        Trouble trouble;
    } cases[] = {
        {"no room at all", {.room = 0}},
        {"room for a part of the file", {.room = 5000}},
        {"room found lacking when the file is synced", {.full = "fsync"}},
        {"room found lacking when the file is closed", {.full = "close"}},
    };
    const example::RecordKind& lan = kindNamed("lan1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordFile file({lan.load, lan.save, lan.size});
        const auto [old, fresh] = versionsOf(file, lan.setting);
        ASSERT_GT(old.size(), 5000U + kLargestWrite);

        EXPECT_EQ(saveInChild(file, lan.setting, c.trouble), kRefused);
        EXPECT_EQ(file.content(), old);
        EXPECT_EQ(filesIn(std::filesystem::path(file.path()).parent_path()), 1U)
            << "the temporary file was left behind";
        EXPECT_EQ(saveInChild(file, lan.setting, {}), kSaved);
        EXPECT_EQ(file.content(), fresh);
    }
}

// A power cut can lose what the disk was not told to keep, so the new file is synced before it
// takes the old one's name, and the folder after.
TEST(InterruptedSave, SyncsTheNewFileBeforeItTakesTheNameAndTheFolderAfter) {
    const example::RecordKind& watchdog = kindNamed("watchdog");
    RecordFile file({watchdog.load, watchdog.save, watchdog.size});
    callsMade = 0;
    counting = true;
    ASSERT_EQ(file.save(), 0);
    counting = false;

    ASSERT_LE(callsMade, static_cast<int>(callsSeen.size()));
    const std::vector<std::string> calls(callsSeen.begin(), callsSeen.begin() + callsMade);
    SCOPED_TRACE(testing::PrintToString(calls));
    const auto afterLastWrite = std::find(calls.rbegin(), calls.rend(), "write").base();
    const auto rename = std::find(afterLastWrite, calls.end(), "rename");
    ASSERT_NE(afterLastWrite, calls.begin());
    ASSERT_NE(rename, calls.end());
    EXPECT_NE(std::find(afterLastWrite, rename, "fsync"), rename);
    EXPECT_NE(std::find(rename, calls.end(), "fsync"), calls.end());
}

}  // namespace
