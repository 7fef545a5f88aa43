// Texts that the INI library takes, built on the stack.
#pragma once

#include <cstddef>

namespace sivo::config {

// A section or key name: Name("Algorithm").index(2).index(6) is "Algorithm/2/6". What would not
// fit is left off; no record's names come near that.
class Name {
public:
    explicit Name(const char* stem = "") { append(stem); }

    Name& append(const char* text);
    Name& number(size_t value);  // in decimal
    Name& level(const char* text) { return put('/').append(text); }
    Name& index(size_t value) { return put('/').number(value); }

    size_t length() const { return length_; }
    Name& cutTo(size_t length) {
        length_ = length;
        text_[length] = '\0';
        return *this;
    }

    operator const char*() const { return text_; }

private:
    static constexpr size_t kLongest = 95;

    Name& put(char character) {
        if (length_ == kLongest) return *this;
        text_[length_] = character;
        return cutTo(length_ + 1);
    }

    size_t length_ = 0;
    char text_[kLongest + 1];
};

// The text in a fixed-width field, which has no NUL when it is full.
class FieldText {
public:
    static constexpr size_t kWidest = 254;

    FieldText(const void* field, size_t width);

    operator const char*() const { return text_; }

private:
    char text_[kWidest + 1];
};

}  // namespace sivo::config
