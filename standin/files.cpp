/*
 * Reads whole files, and replaces them by filling a temporary file and renaming it over the old
 * one.
 */
#include "standin/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace standin {
namespace {

bool writeAll(int file, std::string_view content) {
    while (!content.empty()) {
        // A write may take only part of the content, so the loop goes on with the rest.
        // Interrupted calls are repeated.
        const ssize_t written = TEMP_FAILURE_RETRY(write(file, content.data(), content.size()));
        if (written <= 0) return false;
        content.remove_prefix(written);
    }
    return true;
}

bool copyMode(const char* from, int to) {
    struct stat64 status {};
    // Without an old file there is no mode to copy, and the temporary file's 0600 stands.
    if (stat64(from, &status) != 0) return errno == ENOENT;
    return fchmod(to, status.st_mode & ALLPERMS) == 0;
}

// A rename lasts only once its folder is on the disk.
bool syncFolderOf(const std::string& path) {
    // "/a/b" gives "/a/." and a bare "b" gives ".", the current folder.
    const std::string name = path.substr(0, path.rfind('/') + 1) + ".";
    const int folder = open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return false;
    const bool synced = fsync(folder) == 0;
    close(folder);
    return synced;
}

}  // namespace

std::optional<std::string> readFile(const char* path) {
    const int file = open(path, O_RDONLY | O_CLOEXEC);
    if (file < 0) return std::nullopt;

    std::string content;
    char block[16384];
    ssize_t count = 0;
    while ((count = TEMP_FAILURE_RETRY(read(file, block, sizeof block))) > 0) {
        content.append(block, count);
    }
    close(file);
    if (count < 0) return std::nullopt;
    return content;
}

bool replaceFile(const char* path, std::string_view content) {
    // Placed in the same folder, because a rename cannot cross file systems.
    std::string temporary = std::string(path) + ".XXXXXX";
    const int file = mkostemp(temporary.data(), O_CLOEXEC);  // with mode 0600
    if (file < 0) return false;

    // The data must reach the disk before the rename, or a crash could leave the final name on
    // incomplete content.
    const bool written = writeAll(file, content) && copyMode(path, file) && fsync(file) == 0;
    const bool closed = close(file) == 0;
    // If only the folder's sync fails, the result is false although the new content is already in
    // place.
    if (written && closed && std::rename(temporary.c_str(), path) == 0) return syncFolderOf(path);
    unlink(temporary.c_str());
    return false;
}

}  // namespace standin
