#include "examples/ipmi_service.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "examples/record_kinds.hpp"
#include "standin/files.hpp"

namespace example {
namespace {

// A kind that the folder has no file for starts from an empty one, and so from its defaults.
std::string copyFileOf(const RecordKind& kind, const std::string& from, const std::string& to) {
    const std::string name = std::string("/") + kind.name + ".ini";
    std::ofstream(to + name) << standin::readFile((from + name).c_str()).value_or("");
    return to + name;
}

bool showRecord(const RecordKind& kind, const std::string& path) {
    const RecordKind::Setting& setting = kind.setting;
    std::vector<uint8_t> record(kind.size);
    const bool loaded = kind.load(path.c_str(), record.data()) == 0;
    const uint8_t before = record[setting.position];

    record[setting.position] = setting.value;
    const bool saved = loaded && kind.save(path.c_str(), record.data()) == 0;

    std::vector<uint8_t> reloaded(kind.size);
    const bool lasted = saved && kind.load(path.c_str(), reloaded.data()) == 0 &&
                        reloaded == record && before != setting.value;
    std::printf("  %-20s %-26s %6d %6d  %s\n", kind.name, setting.name, before,
                reloaded[setting.position], lasted ? "kept" : "<- WRONG");
    return lasted;
}

}  // namespace

bool showRecords(const std::string& settingsFolder) {
    std::string scratch = std::filesystem::temp_directory_path() / "sivo-host-XXXXXX";
    if (!mkdtemp(scratch.data())) {
        std::perror(scratch.c_str());
        return false;
    }

    std::printf("configuration (%zu record kinds)\n  %-20s %-26s %6s %6s  %s\n",
                recordKinds().size(), "record", "setting", "before", "after", "status");
    bool allRight = true;
    for (const RecordKind& kind : recordKinds()) {
        const std::string path = copyFileOf(kind, settingsFolder, scratch);
        allRight &= showRecord(kind, path);
        std::remove(path.c_str());
    }
    std::remove(scratch.c_str());
    return allRight;
}

}  // namespace example
