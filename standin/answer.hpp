#pragma once

#include <optional>

namespace standin {

// How a query with an out parameter answers: an empty value is a failure that writes nothing.
template <typename Value>
int answer(const std::optional<Value>& value, Value* out) {
    if (!value) return -1;
    *out = *value;
    return 0;
}

}  // namespace standin
