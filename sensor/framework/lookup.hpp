// Searching tables and comparing texts.
#pragma once

#include <strings.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <span>

namespace sivo {

// The first row that satisfies the predicate, or null.
template <typename Table, typename Predicate>
constexpr auto findIf(Table&& table, Predicate matches) -> decltype(std::data(table)) {
    for (auto& row : table) {
        if (matches(row)) return &row;
    }
    return nullptr;
}

// The first row whose field has the value, or null: findBy(kZones, &Zone::board, id).
template <typename Table, typename Field, typename Value>
constexpr auto findBy(Table&& table, Field field, const Value& value) {
    return findIf(table, [&](const auto& row) { return row.*field == value; });
}

template <typename Table, typename Predicate>
constexpr bool anyOf(const Table& table, Predicate matches) {
    return findIf(table, matches) != nullptr;
}

template <typename Table, typename Value>
constexpr bool contains(const Table& table, const Value& value) {
    return anyOf(table, [&](const auto& member) { return member == value; });
}

// A list that comes as a pointer and a count; a null pointer is an empty one, whatever its count.
template <typename Entry>
constexpr std::span<const Entry> listOf(const Entry* entries, uint32_t count) {
    return {entries, entries ? count : 0};
}

inline bool equals(const char* a, const char* b) { return std::strcmp(a, b) == 0; }
inline bool equalsIgnoringCase(const char* a, const char* b) { return strcasecmp(a, b) == 0; }
inline bool startsWith(const char* text, const char* prefix) {
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// Where a table of texts has the first one that is the name.
template <typename Table>
std::optional<uint8_t> positionOfName(const Table& names, const char* name) {
    const auto* found = findIf(names, [&](const char* known) { return equals(known, name); });
    if (!found) return std::nullopt;
    return static_cast<uint8_t>(found - std::data(names));
}

}  // namespace sivo
