#pragma once

#include <string>
#include <string_view>

namespace fenwold {

/// Whole-file operations. A failure throws std::runtime_error naming the file and the reason.
class Files {
public:
    static bool Exists(const std::string& path);
    static std::string Read(const std::string& path);
    /// Atomic and durable: whatever happens meanwhile, the file holds either its old content or the new.
    static void Replace(const std::string& path, std::string_view content);
    /// `path` if nothing has that name, else the first free one of `path.2`, `path.3` and so on.
    static std::string UnusedName(const std::string& path);
    static void Rename(const std::string& from, const std::string& to);
    static void CreateFolder(const std::string& path);
};

/// Keeps a folder to one running game. The system lets go of it however the process ends.
class FolderLock {
public:
    /// Creates the folder if need be. Throws if another game holds it.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int _descriptor;
};

/// A fresh folder under the system's temporary one, removed with all its content at the end.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

}  // namespace fenwold
