#include "standin/ini_document.hpp"

namespace standin {
namespace {

constexpr size_t kNowhere = std::string_view::npos;

// What a name may not hold unescaped. A value may hold them all.
constexpr std::string_view kPunctuation = "=[];#";

bool isBlank(char character) { return character == ' ' || character == '\t' || character == '\r'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string_view takeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return trimmed(line);
}

// A damaged heading still ends the section before it, whose keys would otherwise be overwritten.
std::string_view sectionName(std::string_view heading) {
    return heading.ends_with(']') ? trimmed(heading.substr(1, heading.size() - 2)) : heading;
}

bool startsWithByteEscape(std::string_view text) {
    return text.size() >= 4 && text.starts_with("\\x") && digitValue(text[2]) < 16 &&
           digitValue(text[3]) < 16;
}

// Gives the text itself unless it holds a backslash; the result then lies in `buffer`.
std::string_view unescaped(std::string_view text, std::string& buffer) {
    if (text.find('\\') == kNowhere) return text;
    buffer.clear();
    while (!text.empty()) {
        if (startsWithByteEscape(text)) {
            buffer += static_cast<char>(16 * digitValue(text[2]) + digitValue(text[3]));
            text.remove_prefix(4);
        } else {
            buffer += text.front();
            text.remove_prefix(text.starts_with("\\\\") ? 2 : 1);
        }
    }
    return buffer;
}

void appendEscaped(std::string& out, std::string_view text, std::string_view reserved = {}) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool outerBlank = byte == ' ' && (i == 0 || i + 1 == text.size());
        if (byte == '\\') {
            out += "\\\\";
        } else if (byte < ' ' || byte == 0x7F || outerBlank || reserved.find(text[i]) != kNowhere) {
            out += {'\\', 'x', kDigits[byte / 16], kDigits[byte % 16]};
        } else {
            out += text[i];
        }
    }
}

}  // namespace

IniDocument::IniDocument(std::string_view text) {
    Section* section = nullptr;
    std::string buffer;
    while (!text.empty()) {
        const std::string_view line = takeLine(text);
        if (line.starts_with(';') || line.starts_with('#')) continue;

        if (line.starts_with('[')) {
            section = &sections_[unescaped(sectionName(line), buffer)];
        } else if (const size_t equals = line.find('='); equals != kNowhere) {
            if (!section) section = &sections_[""];
            std::string& value = (*section)[unescaped(trimmed(line.substr(0, equals)), buffer)];
            value = unescaped(trimmed(line.substr(equals + 1)), buffer);
        }
    }
}

const std::string* IniDocument::find(std::string_view section, std::string_view key) const {
    const Section* keys = sections_.find(section);
    return keys ? keys->find(key) : nullptr;
}

void IniDocument::set(std::string_view section, std::string_view key, std::string_view value) {
    // The value may be one of this document's own, which a new key could move.
    std::string copy(value);
    sections_[section][key] = std::move(copy);
}

std::string IniDocument::text() const {
    std::string out;
    for (const auto& [section, keys] : sections_.entries()) {
        out += out.empty() ? "[" : "\n[";
        appendEscaped(out, section, kPunctuation);
        out += "]\n";
        for (const auto& [key, value] : keys.entries()) {
            appendEscaped(out, key, kPunctuation);
            out += '=';
            appendEscaped(out, value);
            out += '\n';
        }
    }
    return out;
}

}  // namespace standin
