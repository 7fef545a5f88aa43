// The contents of one INI file.
//
// A line is "[section]", "key=value", or a comment that starts with ';' or '#'. Blanks around a
// name or a value do not count. "\\" stands for a backslash and "\xNN" for any byte, which is how
// line breaks and outer blanks are written, so that no text can add a key. Of two equal keys the
// later holds. Comments and lines that make no sense are not written back.
#pragma once

#include <string>
#include <string_view>

#include "standin/ordered_map.hpp"

namespace standin {

class IniDocument {
public:
    explicit IniDocument(std::string_view text);

    // Null if the key is absent.
    const std::string* find(std::string_view section, std::string_view key) const;
    void set(std::string_view section, std::string_view key, std::string_view value);

    std::string text() const;

private:
    using Section = OrderedMap<std::string>;

    OrderedMap<Section> sections_;
};

// 0 to 15 for a hexadecimal digit, 16 for any other character.
constexpr unsigned digitValue(char character) {
    if (character >= '0' && character <= '9') return character - '0';
    if (character >= 'a' && character <= 'f') return character - 'a' + 10;
    if (character >= 'A' && character <= 'F') return character - 'A' + 10;
    return 16;
}

}  // namespace standin
