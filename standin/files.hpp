// Whole files, read and replaced.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace standin {

std::optional<std::string> readFile(const char* path);

// A crash or a full disk leaves the old content or the new, never a part. True only once the new
// content is on the disk. An existing file keeps its mode; a new one gets 0600.
bool replaceFile(const char* path, std::string_view content);

}  // namespace standin
