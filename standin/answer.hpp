#pragma once

#include <map>
#include <optional>
#include <type_traits>

namespace standin {

// How a query with an out parameter answers: an empty value is a failure that writes nothing.
template <typename Value>
int answer(const std::optional<Value>& value, Value* out) {
    if (!value) return -1;
    *out = *value;
    return 0;
}

// The same from a table: a key that is not there is the failure.
template <typename Key, typename Value>
int answer(const std::map<Key, Value>& table, const std::type_identity_t<Key>& key, Value* out) {
    const auto found = table.find(key);
    if (found == table.end()) return -1;
    *out = found->second;
    return 0;
}

}  // namespace standin
