// The IPMI service's record kinds, each with a setting for the example to change.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace example {

struct RecordKind {
    const char* name;  // its file is <name>.ini
    int (*load)(const char* path, void* record);
    int (*save)(const char* path, const void* record);
    size_t size;  // for a table in the large configuration: up to the table's end

    // One byte of the record, and a value for it that is not its default.
    struct Setting {
        const char* name;
        size_t position;
        uint8_t value;
    } setting;
};

std::span<const RecordKind> recordKinds();

}  // namespace example
