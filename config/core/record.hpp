// The words in which a configuration record is described.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "config/core/names.hpp"

namespace sivo::config {

// A walk over one packed record and its INI file. A description names the fields in key order,
// and each is moved as it is named: from the file in a load, to the file in a save. Every field
// starts where the last one ended, unless at() or skip() says otherwise.
//
// `fallback` is what a field loads when the file lacks its key. A value too wide for its field
// is cut to its low bits. Numbers are little-endian and need no alignment.
class Record {
public:
    static Record forLoad(void* ini, void* bytes) { return {ini, bytes, bytes}; }
    static Record forSave(void* ini, const void* bytes) { return {ini, bytes, nullptr}; }

    bool loading() const { return destination_ != nullptr; }

    // A board query that only chooses defaults: a save does not make it, and gets 0.
    template <typename Answer>
    Answer ask(Answer (*query)()) const {
        return loading() ? query() : Answer{};
    }

    // Where the keys that follow live.
    void section(const char* name);                    // "name", from now on the main section
    void subsection(const char* name);                 // "main/name"
    void subsection(const char* table, size_t index);  // "main/table/index"
    void mainSection();                                // "main" again

    // Where the next field lies. Bytes and bits that are passed over keep their values.
    void at(size_t position);
    void skip(size_t bytes) { position_ += bytes; }
    void skipBits(unsigned count);

    void u8(const char* key, uint32_t fallback = 0);
    void u16(const char* key, uint32_t fallback = 0);
    void u32(const char* key, uint32_t fallback = 0);
    void boolean(const char* key, uint32_t fallback = 0);  // 32 bits, kept whole
    void s8(const char* key, int32_t fallback = 0);

    // Signed in one direction only.
    void u8AsSigned(const char* key, int32_t fallback = 0);        // -1 is saved as 255
    void s16SavedUnsigned(const char* key, int32_t fallback = 0);  // -1 is saved as 0xFFFFFFFF

    // Packed from bit 0 upwards, running on into the next byte. A run of bit-fields must end on
    // a byte boundary, with skipBits() for its spare bits.
    void bits(const char* key, unsigned width, uint32_t fallback = 0);

    // A byte for each of "stem/0", "stem/1" and so on. Those beyond `fallbacks` default to 0.
    void bytes(const char* stem, size_t count, std::span<const uint8_t> fallbacks = {});
    void bytes(const char* stem, size_t count, std::initializer_list<uint8_t> fallbacks) {
        bytes(stem, count, std::span(fallbacks));
    }

    // A byte for each "stem/row/column", row by row, all with the default 0.
    void byteRows(const char* stem, size_t rows, size_t columns);

    // Padded with NULs; a text that fills the field has none. Gives the field's text length.
    size_t text(const char* key, size_t width, const char* fallback = "");

    // A text for each of "stem/0", "stem/1" and so on, all empty by default.
    void texts(const char* stem, size_t count, size_t width);

    // Loads at most width - 1 characters and a NUL, and leaves the bytes after that alone.
    void terminatedText(const char* key, size_t width, const char* fallback = "");

    // Fields that have no key: a load writes the value, a save passes over them.
    void constantU16(uint16_t value);
    void constantText(size_t width, const char* value);  // ended as by terminatedText()

    // While this is on, a load reads no key: it puts each field's default into both the record
    // and the file, which it saves at its end. A save is not affected.
    void rewrite(bool on);
    bool rewritten() const { return rewritten_; }

private:
    enum class Type : uint8_t { kUnsigned, kSigned, kBoolean };

    Record(void* ini, const void* source, void* destination)
        : ini_(ini),
          source_(static_cast<const uint8_t*>(source)),
          destination_(static_cast<uint8_t*>(destination)) {}

    void number(const char* key, size_t width, Type type, uint32_t fallback);
    void signedNumber(const char* key, size_t width, Type savedAs, int32_t fallback);

    // The next field's side. Each moves on past the field.
    uint32_t take(size_t width);
    void put(size_t width, uint32_t value);
    char* textField(size_t width);

    // The file's side.
    uint32_t get(const char* key, Type type, uint32_t fallback);
    void set(const char* key, Type type, uint32_t value);
    const char* getText(const char* key, const char* fallback);
    void saveText(const char* key, size_t width);

    void* ini_;
    const uint8_t* source_;
    uint8_t* destination_;  // null in a save
    size_t position_ = 0;
    unsigned bit_ = 0;  // within the byte at position_
    bool rewriting_ = false;
    bool rewritten_ = false;
    size_t mainSectionLength_ = 0;
    Name section_;
};

}  // namespace sivo::config
