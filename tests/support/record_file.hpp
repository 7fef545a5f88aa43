// One configuration record in memory, with its INI file.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/features.h"
#include "standin/board.hpp"
#include "standin/calls.hpp"
#include "standin/ini.hpp"
#include "tests/support/temp_folder.hpp"

namespace testing_support {

using Image = std::vector<uint8_t>;
using Lines = std::vector<std::string>;
using Extent = std::pair<size_t, size_t>;  // position and size in bytes

struct RecordPair {
    int (*load)(const char*, void*);
    int (*save)(const char*, const void*);
    size_t size;  // for a table in the large configuration: up to the table's end
};

// Resets the stand-in. The record starts filled with kFiller. Touching a byte after it, or
// writing to it in a save, crashes the test; writing just before it fails the test.
class RecordFile {
public:
    static constexpr uint8_t kFiller = 0xEE;

    explicit RecordFile(const RecordPair& pair, const std::string& content = "");
    ~RecordFile();

    int load();
    int save();

    // The record.
    std::span<uint8_t> bytes() const { return record_; }
    uint8_t& operator[](size_t position) const { return record_[position]; }
    Image image() const { return {record_.begin(), record_.end()}; }
    Image image(size_t position, size_t size) const;
    std::string text(size_t position, size_t width) const;  // up to its first NUL
    void put(size_t position, const Image& bytes);
    void putText(size_t position, const std::string& text);  // adds no NUL
    void fill(uint8_t value);

    // The file.
    const std::string& path() const { return path_; }
    void write(const std::string& content) const;
    std::string content() const;
    std::string stored(const std::string& section, const std::string& key) const;  // or "<absent>"

    // What the last load or save called, in order; standin::calls has the same in parts.
    // "IniLoadFile", "TARN_GetCustomerId", "IniGetUInt WatchdogCfg:TmrUse=128" (its default)...
    static Lines calls();
    static Lines keys();  // of the gets and sets alone: "WatchdogCfg:TmrUse"

    // These load and save for themselves, and leave record and file changed.
    Image loadedBits();                   // a mask of the bits that a load writes
    std::vector<Extent> loadedExtents();  // the runs of bytes in which it writes any
    Extent extentOf(const std::string& section, const std::string& key);  // the bytes a key fills
    Image keyBits(const std::string& section, const std::string& key);    // and their bits
    bool survivesRoundTrip();  // every loaded bit of a patterned record comes back after a save

private:
    int run(bool saving);
    Image loadOver(uint8_t filler);

    RecordPair pair_;
    TempFolder folder_;
    std::string path_;
    std::span<uint8_t> pages_;  // the record lies at their end
    std::span<uint8_t> record_;
};

}  // namespace testing_support
