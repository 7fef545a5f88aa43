#include "config/core/names.hpp"

#include <algorithm>
#include <cstring>

namespace sivo::config {

Name& Name::append(const char* text) {
    const size_t added = strnlen(text, kLongest - length_);
    std::memcpy(text_ + length_, text, added);
    return cutTo(length_ + added);
}

Name& Name::number(size_t value) {
    if (value >= 10) number(value / 10);
    return put(static_cast<char>('0' + value % 10));
}

FieldText::FieldText(const void* field, size_t width) {
    const size_t length = strnlen(static_cast<const char*>(field), std::min(width, kWidest));
    std::memcpy(text_, field, length);
    text_[length] = '\0';
}

}  // namespace sivo::config
