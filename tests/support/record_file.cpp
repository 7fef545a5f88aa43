/*
 * Runs one record's load and save functions on a real INI file and a guarded block of memory, and
 * works out which bits they touch. The record lies at the end of mapped pages, with a patterned
 * margin before it and a closed page after it. Loads over different fillers or from different
 * texts are compared bit by bit to show what a load writes. Each run clears the shared call log
 * first, so calls() and keys() tell of the latest run.
 */
#include "tests/support/record_file.hpp"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "standin/reset.hpp"

namespace testing_support {
namespace {

constexpr char kFileName[] = "record.ini";
constexpr uint8_t kMargin = 0x5C;

size_t pageSize() { return sysconf(_SC_PAGESIZE); }

// At least a page more than `size`, with a page after them that may not be touched.
std::span<uint8_t> mapPages(size_t size) {
    // With 4096-byte pages, a record of 100 bytes takes 2 pages and one of 4096 takes 3.
    const size_t usable = (size / pageSize() + 2) * pageSize();
    // Everything is mapped without access, then all but the last page is opened; that page stays
    // out of the returned span.
    void* start = mmap(nullptr, usable + pageSize(), PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED || mprotect(start, usable, PROT_READ | PROT_WRITE) != 0) std::abort();
    std::memset(start, kMargin, usable);
    return {static_cast<uint8_t*>(start), usable};
}

// A mask of 00 FF 01 00 80 gives the runs (1, 2) and (4, 1).
std::vector<Extent> nonZeroRuns(const Image& mask) {
    std::vector<Extent> runs;
    for (size_t i = 0; i < mask.size(); ++i) {
        if (!mask[i]) continue;
        if (i == 0 || !mask[i - 1]) runs.emplace_back(i, 0);
        ++runs.back().second;
    }
    return runs;
}

Image differences(Image a, const Image& b) {
    for (size_t i = 0; i < a.size(); ++i) a[i] ^= b[i];
    return a;
}

}  // namespace

// The record is the last pair.size bytes of the pages, so its end meets the closed page. It is cut
// from pages_, which must therefore be initialized first.
RecordFile::RecordFile(const RecordPair& pair, const std::string& content)
    : pair_(pair),
      path_(folder_.write(kFileName, content)),
      pages_(mapPages(pair.size)),
      record_(pages_.last(pair.size)) {
    standin::reset();
    fill(kFiller);
}

// The span leaves out the closed page, so its size is added here.
RecordFile::~RecordFile() { munmap(pages_.data(), pages_.size() + pageSize()); }

int RecordFile::load() { return run(false); }
int RecordFile::save() { return run(true); }

int RecordFile::run(bool saving) {
    standin::calls.clear();
    standin::recordingCalls = true;
    if (saving) mprotect(pages_.data(), pages_.size(), PROT_READ);
    const int result = saving ? pair_.save(path_.c_str(), record_.data())
                              : pair_.load(path_.c_str(), record_.data());
    // Access comes back before anything else, since fill() and put() write to the record between
    // runs.
    mprotect(pages_.data(), pages_.size(), PROT_READ | PROT_WRITE);
    standin::recordingCalls = false;

    const Image margin(pages_.data(), record_.data());
    EXPECT_TRUE(margin == Image(margin.size(), kMargin)) << "wrote before the record";
    return result;
}

Image RecordFile::image(size_t position, size_t size) const {
    const auto start = record_.begin() + static_cast<std::ptrdiff_t>(position);
    return {start, start + static_cast<std::ptrdiff_t>(size)};
}

std::string RecordFile::text(size_t position, size_t width) const {
    const auto* field = reinterpret_cast<const char*>(&record_[position]);
    return {field, strnlen(field, width)};
}

void RecordFile::put(size_t position, const Image& bytes) {
    std::ranges::copy(bytes, &record_[position]);
}

void RecordFile::putText(size_t position, const std::string& text) {
    put(position, {text.begin(), text.end()});
}

void RecordFile::fill(uint8_t value) { std::memset(record_.data(), value, record_.size()); }

void RecordFile::write(const std::string& content) const { folder_.write(kFileName, content); }
std::string RecordFile::content() const { return folder_.read(kFileName); }

std::string RecordFile::stored(const std::string& section, const std::string& key) const {
    void* ini = IniLoadFile(path_.c_str());
    if (!ini) return "<no file>";
    std::string value = IniGetStr(ini, section.c_str(), key.c_str(), "<absent>");
    IniCloseFile(ini);
    return value;
}

Lines RecordFile::calls() {
    Lines lines;
    for (const auto& [function, section, key, value] : standin::calls) {
        lines.push_back(key.empty() ? function
                                    : std::string(function)
                                          .append(" ")
                                          .append(section)
                                          .append(":")
                                          .append(key)
                                          .append("=")
                                          .append(value));
    }
    return lines;
}

Lines RecordFile::keys() {
    Lines lines;
    for (const standin::Call& call : standin::calls) {
        if (!call.key.empty()) lines.push_back(call.section + ":" + call.key);
    }
    return lines;
}

Image RecordFile::loadOver(uint8_t filler) {
    fill(filler);
    EXPECT_EQ(load(), 0);
    return image();
}

// A bit that the load writes ends up the same over both fillers, so it cancels in the difference
// and the inversion sets it. If a load writes 5 to the low half of a byte, 0x05 and 0xF5 differ by
// 0xF0, which gives 0x0F.
Image RecordFile::loadedBits() {
    Image mask = differences(loadOver(0x00), loadOver(0xFF));
    for (uint8_t& byte : mask) byte = ~byte;
    return mask;
}

std::vector<Extent> RecordFile::loadedExtents() { return nonZeroRuns(loadedBits()); }

Image RecordFile::keyBits(const std::string& section, const std::string& key) {
    // As numbers these two differ in every bit, and as texts in every byte.
    const std::string assignment = "[" + section + "]\n" + key + "=";
    write(assignment + "0");
    const Image zero = loadOver(kFiller);
    // The zeros leave the number at -1 but lengthen the text to fill its field. Both loads start
    // from kFiller, so untouched bytes cancel.
    write(assignment + "-" + std::string(300, '0') + "1");
    return differences(zero, loadOver(kFiller));
}

Extent RecordFile::extentOf(const std::string& section, const std::string& key) {
    const std::vector<Extent> runs = nonZeroRuns(keyBits(section, key));
    EXPECT_EQ(runs.size(), 1U) << section << ":" << key;
    // A key that fills nothing gives (0, 0), after the check above has failed the test.
    return runs.empty() ? Extent{} : runs.front();
}

// The pattern starts 1, 90, 179, 13, and i / 255 shifts each further block of 255 by one, so bytes
// 255 apart differ.
bool RecordFile::survivesRoundTrip() {
    // No byte is 0, so that every text fills its field.
    for (size_t i = 0; i < record_.size(); ++i) record_[i] = 1 + (i * 89 + i / 255) % 255;
    const Image saved = image();
    if (save() != 0) return false;

    // This loads the saved file, so the record then holds what came back; bits outside the mask
    // are only filler and do not count.
    const Image mask = loadedBits();
    const Image changed = differences(saved, image());
    for (size_t i = 0; i < mask.size(); ++i) {
        if (changed[i] & mask[i]) return false;
    }
    return true;
}

}  // namespace testing_support
