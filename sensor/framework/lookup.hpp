// Searching tables and comparing texts.
#pragma once

#include <strings.h>

#include <cstring>
#include <iterator>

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

template <typename Table, typename Value>
constexpr bool contains(const Table& table, const Value& value) {
    return findIf(table, [&](const auto& member) { return member == value; }) != nullptr;
}

inline bool equals(const char* a, const char* b) { return std::strcmp(a, b) == 0; }
inline bool equalsIgnoringCase(const char* a, const char* b) { return strcasecmp(a, b) == 0; }
inline bool startsWith(const char* text, const char* prefix) {
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

}  // namespace sivo
