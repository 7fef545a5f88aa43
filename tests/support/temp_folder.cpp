/*
 * Makes a uniquely named folder under the system's temporary directory, reads and writes whole
 * files in it as raw bytes, and removes it with the object.
 */
#include "tests/support/temp_folder.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace testing_support {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "sivo-XXXXXX") {
    // mkdtemp writes the unique letters over the X's in path_ itself.
    if (!mkdtemp(path_.data())) std::abort();
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::write(const std::string& name, const std::string& content) const {
    std::string file = path_ + "/" + name;
    // The unnamed stream closes at the semicolon, so the content is written out before the path is
    // returned.
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::string TempFolder::read(const std::string& name) const {
    std::ostringstream content;
    content << std::ifstream(path_ + "/" + name, std::ios::binary).rdbuf();
    return content.str();
}

}  // namespace testing_support
