// Whole files in and out. A write replaces the file in one step, so that a reader, a crash or a full disk
// never meets half of it. Failures throw an Error that names the path and the reason.
#pragma once

#include <optional>
#include <string>
#include <string_view>

std::string ReadFile(const std::string& path);

// Nothing when there is no such file; any other failure still throws.
std::optional<std::string> ReadFileIfPresent(const std::string& path);

// Creates missing folders. Not flushed to the disk: for files that can be made again.
void WriteFile(const std::string& path, std::string_view bytes);

// For saves and secrets: only the owner can read the file, and it is on the disk when this returns.
void WritePrivateFile(const std::string& path, std::string_view bytes);

// Creates the folder, for its owner only, and any missing parents. An existing folder stays as it is.
void CreatePrivateFolder(const std::string& path);

// Holds a folder against other processes, and other locks in this one, until destroyed or the process ends.
class FolderLock {
public:
    // Throws when the folder is already held.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor;
};

// A new empty folder among the system's temporary files, removed with its contents on destruction.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path; }
    std::string operator/(std::string_view name) const { return path + "/" + std::string(name); }

private:
    std::string path;
};
