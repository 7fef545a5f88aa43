#pragma once

#include <concepts>
#include <span>

#include "sensor/framework/description.h"
#include "sensor/framework/lookup.hpp"

namespace sivo {

// A text of the board description and the number that it stands for.
struct Keyword {
    const char* text;
    uint32_t value;
};

// Reads the values of an element's children.
class Element {
public:
    static constexpr int kTextSize = 128;
    using Text = char[kTextSize];

    explicit Element(XmlNode* node) : node_(node) {}

    XmlNode* node() const { return node_; }
    XmlNode* child(const char* name) const {
        return node_ ? XML_node_GetChild(node_, name) : nullptr;
    }

    // The child's text, or null when the child is missing or has none.
    const char* text(const char* name, Text& buffer) const;

    int value(const char* name, int fallback) const {
        return SIVO_XmlGetValue(node_, name, fallback);
    }

    // Stores the child's value, cut to the field's width.
    template <std::integral Field>
    void read(const char* name, Field& field, int fallback) const {
        field = static_cast<Field>(value(name, fallback));
    }

    template <int Size>
    void read(const char* name, char (&field)[Size]) const {
        SIVO_XmlGetString(node_, name, field, Size);
    }

    // The first row whose `key` is the child's text, case ignored; or null.
    template <typename Table, typename Row>
    const Row* match(const char* name, const Table& table, const char* Row::*key) const {
        Text buffer;
        const char* wanted = text(name, buffer);
        if (!wanted) return nullptr;
        return findIf(table, [&](const Row& row) {
            return row.*key && equalsIgnoringCase(row.*key, wanted);
        });
    }

    uint32_t choice(const char* name, std::span<const Keyword> keywords, uint32_t fallback) const;

private:
    XmlNode* node_;
};

// The rows of g_astXmlBoardType that are in use.
std::span<const XmlBoardType> xmlBoardTypes();

}  // namespace sivo
