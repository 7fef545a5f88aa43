// The load and the save that every record kind shares. Each gives 0, or -1 if an argument is
// null, the file cannot be loaded, or it had to be written and could not be.
#pragma once

#include "config/core/record.hpp"

namespace sivo::config {

// Refers to a lambda that names a record's fields, for the length of one call.
class Description {
public:
    template <typename Describe>
    Description(const Describe& describe)
        : describe_(&describe),
          call_([](const void* it, Record& r) { (*static_cast<const Describe*>(it))(r); }) {}

    void operator()(Record& r) const { call_(describe_, r); }

private:
    const void* describe_;
    void (*call_)(const void*, Record&);
};

// Belongs to one save operation, whatever paths that is given. While FeatureKeepIniHandles is on
// it stays open, so that the file is read only once.
struct CachedIniHandle {
    void* ini = nullptr;
};

// The record is untouched if the file cannot be loaded. A description that rewrites keys needs a
// `logSource`, the name under which a failure to save them is logged.
int load(const char* path, void* record, Description describe, const char* logSource = nullptr);

// A load whose board queries come before the file is opened: describe(r, ask()).
template <typename Ask, typename Describe>
int askThenLoad(const char* path, void* record, const Ask& ask, const Describe& describe,
                const char* logSource = nullptr) {
    if (!path || !record) return -1;
    const auto answers = ask();
    const auto describeWithAnswers = [&](Record& r) { describe(r, answers); };
    return load(path, record, describeWithAnswers, logSource);
}

// Keys that the description does not name stay in the file. A missing file is not created.
int save(const char* path, const void* record, Description describe, CachedIniHandle& handle);

}  // namespace sivo::config

// Defines an exported save, with a handle of its own, that runs describe(r, arguments...).
#define SIVO_RECORD_SAVE(SaveFile, describe, ...)                                                  \
    int SaveFile(const char* path, const void* record) {                                           \
        static sivo::config::CachedIniHandle handle;                                               \
        return sivo::config::save(                                                                 \
            path, record, [](sivo::config::Record& r) { describe(r __VA_OPT__(, ) __VA_ARGS__); }, \
            handle);                                                                               \
    }

// Defines that save and the load that goes with it.
#define SIVO_RECORD_PAIR(LoadFile, SaveFile, describe, ...)                   \
    int LoadFile(const char* path, void* record) {                            \
        return sivo::config::load(path, record, [](sivo::config::Record& r) { \
            describe(r __VA_OPT__(, ) __VA_ARGS__);                           \
        });                                                                   \
    }                                                                         \
    SIVO_RECORD_SAVE(SaveFile, describe, __VA_ARGS__)
