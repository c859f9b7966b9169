/*
 * Wraps POSIX and std::filesystem calls so that most failures become exceptions carrying the
 * system's reason. Replace builds on WriteDurably and Rename: the content goes to a draft, the
 * draft takes over the name, then the folder is synced. Descriptor closes its file on every way
 * out, unless Release has handed the number on, as FolderLock does to keep its lock.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

namespace fenwold {
namespace {

namespace fs = std::filesystem;

// The default argument reads errno at the call itself, before formatting the message can change
// it.
[[noreturn]] void Fail(std::string_view verb, const std::string& path, int error = errno) {
    throw std::runtime_error(fmt::format("Cannot {} {}: {}", verb, path, std::strerror(error)));
}

class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : _number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        if (_number < 0) Fail("open", path);
    }
    ~Descriptor() {
        if (_number >= 0) close(_number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Number() const { return _number; }
    int Release() { return std::exchange(_number, -1); }

private:
    int _number;
};

void WriteDurably(const std::string& path, std::string_view content) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    // A write may take less than it was offered: if 4096 of 10000 bytes go through, the next turn
    // offers the other 5904. An interrupted call is repeated.
    while (!content.empty()) {
        const ssize_t written = write(file.Number(), content.data(), content.size());
        if (written < 0 && errno != EINTR) Fail("write", path);
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    // The bytes must be on the disk before Replace renames the draft, or a power cut could leave
    // the new name on incomplete content.
    if (fsync(file.Number()) != 0) Fail("write", path);
}

}  // namespace

// Links are not followed, so a link to nothing still exists, and so does a path that cannot be
// examined.
bool Files::Exists(const std::string& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

std::string Files::Read(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    std::string content;
    char block[16384];
    for (ssize_t count; (count = read(file.Number(), block, sizeof block)) != 0;) {
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count > 0) content.append(block, static_cast<std::size_t>(count));
    }
    return content;
}

void Files::Replace(const std::string& path, std::string_view content) {
    const std::string draft = path + ".tmp";
    try {
        WriteDurably(draft, content);
        Rename(draft, path);
    } catch (...) {
        unlink(draft.c_str());
        throw;
    }
    // The new name survives a power cut only once the folder is on the disk too.
    const std::string folder = fs::absolute(path).parent_path();
    // EINVAL means that the file system cannot sync a folder, which is let pass. A throw from here
    // comes after the rename, so the new content is already in place.
    if (fsync(Descriptor(folder, O_RDONLY).Number()) != 0 && errno != EINVAL) Fail("write", folder);
}

// With "save" and "save.2" taken, the result is "save.3". Nothing is created, so the name is not
// reserved.
std::string Files::UnusedName(const std::string& path) {
    std::string name = path;
    std::error_code ignored;
    for (int number = 2; fs::exists(name, ignored); ++number) name = fmt::format("{}.{}", path, number);
    return name;
}

void Files::Rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) Fail("rename", from);
}

void Files::CreateFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // The reason is in the error code here, not in errno.
    if (error) Fail("create the folder", path, error.value());
}

// The folder itself is locked, not a file in it, so that a read-only one works too.
FolderLock::FolderLock(const std::string& folder) {
    Files::CreateFolder(folder);
    Descriptor descriptor(folder, O_RDONLY | O_DIRECTORY);
    if (flock(descriptor.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error(fmt::format("Another copy of the game is already running on {}", folder));
    }
    // Released only once the lock is settled; a throw before this leaves the closing to
    // Descriptor.
    _descriptor = descriptor.Release();
}

FolderLock::~FolderLock() {
    close(_descriptor);
}

TemporaryFolder::TemporaryFolder() : _path(fs::temp_directory_path() / "fenwold-XXXXXX") {
    // mkdtemp writes the chosen name over the X's in place, so _path then holds the real folder.
    if (!mkdtemp(_path.data())) Fail("create the folder", _path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

}  // namespace fenwold
