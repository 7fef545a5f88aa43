#include "config/core/record.hpp"

#include <cstring>

#include "platform/ini.h"
#include "platform/text.h"

namespace sivo::config {

void Record::section(const char* name) {
    mainSectionLength_ = section_.cutTo(0).append(name).length();
}

void Record::subsection(const char* name) { section_.cutTo(mainSectionLength_).level(name); }

void Record::subsection(const char* table, size_t index) {
    subsection(table);
    section_.index(index);
}

void Record::mainSection() { section_.cutTo(mainSectionLength_); }

void Record::at(size_t position) {
    position_ = position;
    bit_ = 0;
}

void Record::skipBits(unsigned count) {
    position_ += (bit_ + count) / 8;
    bit_ = (bit_ + count) % 8;
}

void Record::rewrite(bool on) {
    rewriting_ = on && loading();
    rewritten_ |= rewriting_;
}

inline uint32_t Record::take(size_t width) {
    uint32_t value = 0;
    for (size_t i = 0; i < width; ++i) value |= uint32_t{source_[position_++]} << (8 * i);
    return value;
}

inline void Record::put(size_t width, uint32_t value) {
    for (size_t i = 0; i < width; ++i) {
        destination_[position_++] = static_cast<uint8_t>(value >> (8 * i));
    }
}

char* Record::textField(size_t width) {
    uint8_t* field = destination_ + position_;
    skip(width);
    return reinterpret_cast<char*>(field);
}

inline void Record::set(const char* key, Type type, uint32_t value) {
    switch (type) {
        case Type::kSigned: IniSetSInt(ini_, section_, key, static_cast<int32_t>(value)); break;
        case Type::kBoolean: IniSetBool(ini_, section_, key, value); break;
        default: IniSetUInt(ini_, section_, key, value);
    }
}

inline uint32_t Record::get(const char* key, Type type, uint32_t fallback) {
    if (rewriting_) {
        set(key, type, fallback);
        return fallback;
    }
    switch (type) {
        case Type::kSigned: return IniGetSInt(ini_, section_, key, static_cast<int32_t>(fallback));
        case Type::kBoolean: return IniGetBool(ini_, section_, key, fallback);
        default: return IniGetUInt(ini_, section_, key, fallback);
    }
}

const char* Record::getText(const char* key, const char* fallback) {
    if (!rewriting_) return IniGetStr(ini_, section_, key, fallback);
    IniSetStr(ini_, section_, key, fallback);
    return fallback;
}

void Record::saveText(const char* key, size_t width) {
    IniSetStr(ini_, section_, key, FieldText(source_ + position_, width));
    skip(width);
}

inline void Record::number(const char* key, size_t width, Type type, uint32_t fallback) {
    if (loading()) {
        put(width, get(key, type, fallback));
    } else {
        set(key, type, take(width));
    }
}

void Record::signedNumber(const char* key, size_t width, Type savedAs, int32_t fallback) {
    if (loading()) {
        put(width, get(key, Type::kSigned, fallback));
    } else {
        const uint32_t sign = 1U << (8 * width - 1);
        set(key, savedAs, (take(width) ^ sign) - sign);
    }
}

void Record::u8(const char* key, uint32_t fallback) { number(key, 1, Type::kUnsigned, fallback); }
void Record::u16(const char* key, uint32_t fallback) { number(key, 2, Type::kUnsigned, fallback); }
void Record::u32(const char* key, uint32_t fallback) { number(key, 4, Type::kUnsigned, fallback); }

void Record::boolean(const char* key, uint32_t fallback) {
    number(key, 4, Type::kBoolean, fallback);
}

void Record::s8(const char* key, int32_t fallback) {
    signedNumber(key, 1, Type::kSigned, fallback);
}

void Record::u8AsSigned(const char* key, int32_t fallback) {
    number(key, 1, Type::kSigned, fallback);
}

void Record::s16SavedUnsigned(const char* key, int32_t fallback) {
    signedNumber(key, 2, Type::kUnsigned, fallback);
}

void Record::bits(const char* key, unsigned width, uint32_t fallback) {
    if (loading()) {
        const uint32_t value = get(key, Type::kUnsigned, fallback);
        for (unsigned i = 0; i < width; ++i, skipBits(1)) {
            uint8_t& byte = destination_[position_];
            byte = static_cast<uint8_t>((byte & ~(1U << bit_)) | (value >> i & 1U) << bit_);
        }
    } else {
        uint32_t value = 0;
        for (unsigned i = 0; i < width; ++i, skipBits(1)) {
            value |= (source_[position_] >> bit_ & 1U) << i;
        }
        set(key, Type::kUnsigned, value);
    }
}

void Record::bytes(const char* stem, size_t count, std::span<const uint8_t> fallbacks) {
    Name key(stem);
    const size_t stemLength = key.length();
    for (size_t i = 0; i < count; ++i) {
        u8(key.cutTo(stemLength).index(i), i < fallbacks.size() ? fallbacks[i] : 0);
    }
}

void Record::byteRows(const char* stem, size_t rows, size_t columns) {
    for (size_t row = 0; row < rows; ++row) bytes(Name(stem).index(row), columns);
}

size_t Record::text(const char* key, size_t width, const char* fallback) {
    const auto* field = reinterpret_cast<const char*>(source_ + position_);
    if (loading()) {
        std::strncpy(textField(width), getText(key, fallback), width);
    } else {
        saveText(key, width);
    }
    return strnlen(field, width);
}

void Record::texts(const char* stem, size_t count, size_t width) {
    for (size_t i = 0; i < count; ++i) text(Name(stem).index(i), width);
}

void Record::terminatedText(const char* key, size_t width, const char* fallback) {
    if (loading()) {
        constantText(width, getText(key, fallback));
    } else {
        saveText(key, width);
    }
}

void Record::constantU16(uint16_t value) {
    if (loading()) {
        put(2, value);
    } else {
        skip(2);
    }
}

void Record::constantText(size_t width, const char* value) {
    if (loading()) {
        TARN_Strlcpy(textField(width), value, width);
    } else {
        skip(width);
    }
}

}  // namespace sivo::config
