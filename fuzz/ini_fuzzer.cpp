// Loads a record from an arbitrary INI file, saves it back into that file, and loads it again: the
// second load must give the record that was saved.
//
// Input: one byte that chooses the record kind, then the file.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "examples/record_kinds.hpp"
#include "fuzz/pauses.hpp"
#include "standin/reset.hpp"

namespace {

const std::string& path() {
    static const std::string made = [] {
        // In memory where there is such a folder: every save syncs the file and its folder.
        char name[] = "/dev/shm/sivo-ini-fuzzer-XXXXXX";
        if (access("/dev/shm", W_OK) != 0) std::memcpy(name, "/tmp/sivo-ini-fuzzer-XXXXXX", 28);
        if (!mkdtemp(name)) std::abort();
        return std::string(name) + "/record.ini";
    }();
    return made;
}

void writeFile(const uint8_t* data, size_t size) {
    std::FILE* file = std::fopen(path().c_str(), "w");
    std::fwrite(data, 1, size, file);
    std::fclose(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const auto kinds = example::recordKinds();
    const example::RecordKind& kind = kinds[data[0] % kinds.size()];
    standin::reset();
    writeFile(data + 1, size - 1);

    // Exactly the record's size, so that a byte written beyond it is caught.
    const auto loaded = std::make_unique<uint8_t[]>(kind.size);
    const auto reloaded = std::make_unique<uint8_t[]>(kind.size);
    if (kind.load(path().c_str(), loaded.get()) != 0) return 0;
    if (kind.save(path().c_str(), loaded.get()) != 0) std::abort();
    std::memcpy(reloaded.get(), loaded.get(), kind.size);
    if (kind.load(path().c_str(), reloaded.get()) != 0) std::abort();
    if (std::memcmp(loaded.get(), reloaded.get(), kind.size) != 0) std::abort();
    return 0;
}
