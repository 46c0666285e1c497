#include "whole_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cli {

namespace {

namespace fs = std::filesystem;

std::string lastError() {
    return std::strerror(errno);
}

// Everything written, or why not.
std::string writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return lastError();
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    if (::fsync(fd) != 0)
        return lastError();
    return {};
}

std::string closing(int fd, std::string why) {
    if (::close(fd) != 0 && why.empty())
        why = lastError();
    return why;
}

// Into the file itself, for a file whose owner the caller cannot give a new file.
std::string writeInPlace(const fs::path& target, std::string_view bytes) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        return lastError();
    return closing(fd, writeAll(fd, bytes));
}

} // namespace

std::string writeWholeFile(const std::string& path, std::string_view bytes) {
    std::error_code error;
    struct stat existing {};
    const bool exists = ::stat(path.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT)
        return lastError();
    if (exists && S_ISDIR(existing.st_mode))
        return "is a folder";
    if (exists && !S_ISREG(existing.st_mode))
        return "is not a regular file";

    // A link is followed to what it names, however many links deep, so that the link stays;
    // a link to nothing yet is followed to the file it will name.
    fs::path target(path);
    if (exists) {
        target = fs::canonical(target, error);
        if (error)
            return error.message();
    }
    for (int links = 0; !exists && fs::is_symlink(target, error); ++links) {
        if (links == 40)
            return std::strerror(ELOOP);
        const fs::path next = fs::read_symlink(target, error);
        if (error)
            return error.message();
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    if (exists && ::access(target.c_str(), W_OK) != 0)
        return lastError();

    // A name of its own beside the target, so that the rename stays on one file system.
    const fs::path temporary = target.parent_path() / (".~" + target.filename().string() + "." +
                                                       std::to_string(std::random_device{}()));
    const mode_t mode = exists ? existing.st_mode & 07777 : 0666;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0)
        return lastError();
    std::string why;
    if (exists) {
        // The umask took bits from the new file that the old one had.
        if (::fchmod(fd, mode) != 0)
            why = lastError();
        else if ((existing.st_uid != ::geteuid() || existing.st_gid != ::getegid()) &&
                 ::fchown(fd, existing.st_uid, existing.st_gid) != 0) {
            ::close(fd);
            fs::remove(temporary, error);
            return writeInPlace(target, bytes);
        }
    }
    if (why.empty())
        why = writeAll(fd, bytes);
    why = closing(fd, std::move(why));
    if (why.empty() && ::rename(temporary.c_str(), target.c_str()) != 0)
        why = lastError();
    if (!why.empty())
        fs::remove(temporary, error);
    return why;
}

} // namespace cli
