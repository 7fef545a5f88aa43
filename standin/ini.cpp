#include "standin/ini.hpp"

#include <charconv>
#include <optional>
#include <type_traits>

#include "standin/calls.hpp"
#include "standin/files.hpp"
#include "standin/ini_document.hpp"
#include "standin/reset.hpp"

namespace standin {

bool iniSavesFail;

namespace {

const OnReset onReset([] { iniSavesFail = false; });

IniDocument& documentOf(void* handle) { return *static_cast<IniDocument*>(handle); }

template <typename Value>
void recordKey(const char* function, const char* section, const char* key, Value value) {
    if (!recordingCalls) return;
    if constexpr (std::is_integral_v<Value>) {
        calls.push_back({function, section, key, std::to_string(value)});
    } else {
        calls.push_back({function, section, key, value});
    }
}

// Decimal, or hexadecimal after "0x", with an optional sign. It wraps and never saturates, so
// that a key written unsigned can be read signed.
std::optional<uint32_t> parseNumber(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    const unsigned base = text.starts_with("0x") || text.starts_with("0X") ? 16 : 10;
    if (base == 16) text.remove_prefix(2);
    if (text.empty()) return std::nullopt;

    uint64_t value = 0;
    for (const char character : text) {
        const unsigned digit = digitValue(character);
        if (digit >= base) return std::nullopt;
        value = value * base + digit;
    }
    return static_cast<uint32_t>(negative ? -value : value);
}

// A value that is no number counts as absent.
template <typename Number>
Number getNumber(const char* function, void* handle, const char* section, const char* key,
                 Number fallback) {
    recordKey(function, section, key, fallback);
    const std::string* text = documentOf(handle).find(section, key);
    return text ? static_cast<Number>(parseNumber(*text).value_or(fallback)) : fallback;
}

template <typename Number>
void setNumber(const char* function, void* handle, const char* section, const char* key,
               Number value) {
    recordKey(function, section, key, value);
    char digits[sizeof "-2147483648"];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    documentOf(handle).set(section, key, {digits, end});
}

}  // namespace
}  // namespace standin

using namespace standin;

void* IniLoadFile(const char* path) {
    recordCall(__func__);
    const std::optional<std::string> text = readFile(path);
    return text ? new IniDocument(*text) : nullptr;
}

uint32_t IniGetUInt(void* handle, const char* section, const char* key, uint32_t fallback) {
    return getNumber(__func__, handle, section, key, fallback);
}

int32_t IniGetSInt(void* handle, const char* section, const char* key, int32_t fallback) {
    return getNumber(__func__, handle, section, key, fallback);
}

uint32_t IniGetBool(void* handle, const char* section, const char* key, uint32_t fallback) {
    return getNumber(__func__, handle, section, key, fallback);
}

const char* IniGetStr(void* handle, const char* section, const char* key, const char* fallback) {
    recordKey(__func__, section, key, fallback);
    const std::string* text = documentOf(handle).find(section, key);
    return text ? text->c_str() : fallback;
}

void IniSetUInt(void* handle, const char* section, const char* key, uint32_t value) {
    setNumber(__func__, handle, section, key, value);
}

void IniSetSInt(void* handle, const char* section, const char* key, int32_t value) {
    setNumber(__func__, handle, section, key, value);
}

void IniSetBool(void* handle, const char* section, const char* key, uint32_t value) {
    setNumber(__func__, handle, section, key, value);
}

void IniSetStr(void* handle, const char* section, const char* key, const char* value) {
    recordKey(__func__, section, key, value);
    documentOf(handle).set(section, key, value);
}

int IniSaveFile(void* handle, const char* path) {
    recordCall(__func__);
    return !iniSavesFail && replaceFile(path, documentOf(handle).text()) ? 0 : -1;
}

void IniCloseFile(void* handle) {
    recordCall(__func__);
    delete static_cast<IniDocument*>(handle);
}
