/*
 * Reads, replaces and locks files through POSIX descriptors, each owned by an OpenFile that closes
 * it on every way out. Both kinds of write go through one routine that fills a draft beside the
 * target and renames it over the target. The low-level steps answer false and leave the reason in
 * `errno`, so it has to be read before another system call can change it. Fail turns that reason
 * into the exception callers see.
 */
#include "engine/core/files.h"

#include <cerrno>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/error.h"

namespace fs = std::filesystem;

namespace {

// The default argument is evaluated at the call, so it picks up `errno` as the failed step left
// it.
[[noreturn]] void Fail(std::string_view action, const std::string& path, int reason = errno) {
    throw Error("{}: cannot {}: {}", path, action, std::generic_category().message(reason));
}

class OpenFile {
public:
    // O_CLOEXEC closes the descriptor in programs started by this one; otherwise they could keep a
    // folder's lock held after its owner is gone.
    OpenFile(const std::string& path, int flags, mode_t mode = 0)
        : descriptor(open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    ~OpenFile() {
        if (IsOpen()) close(descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool IsOpen() const { return descriptor >= 0; }
    bool Sync() const { return fsync(descriptor) == 0; }
    bool TryLock() const { return flock(descriptor, LOCK_EX | LOCK_NB) == 0; }
    // Leaves -1 behind, so the destructor does not close what the caller now owns.
    int Release() { return std::exchange(descriptor, -1); }

    bool ReadAll(std::string& bytes) const {
        char block[1 << 16];
        // Zero means the end of the file. A signal interrupts with EINTR, and the loop then simply
        // reads again.
        while (const ssize_t count = read(descriptor, block, sizeof block)) {
            if (count > 0) bytes.append(block, count);
            if (count < 0 && errno != EINTR) return false;
        }
        return true;
    }

    bool WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = write(descriptor, bytes.data(), bytes.size());
            // A write may take only part of the bytes, so the rest goes round again.
            if (count > 0) bytes.remove_prefix(count);
            if (count < 0 && errno != EINTR) return false;
        }
        return true;
    }

private:
    int descriptor;
};

// A bare name has no parent until it is made absolute: `a.json` in `/srv` gives `/srv`.
std::string FolderOf(const std::string& path) { return fs::absolute(path).parent_path(); }

// Answers whether the folder is new.
bool CreateFolders(const std::string& path) {
    std::error_code failure;
    const bool isNew = fs::create_directories(path, failure);
    if (failure) Fail("create the folder", path, failure.value());
    return isNew;
}

// The draft's name is fixed, so killed processes leave at most one behind, which the next write takes over.
void Replace(const std::string& path, std::string_view bytes, mode_t mode, bool syncs) {
    const std::string draftPath = path + ".draft";
    // O_EXCL would refuse a leftover draft. A fresh file also makes `mode` count, since it applies
    // only on creation.
    unlink(draftPath.c_str());
    const OpenFile draft(draftPath, O_WRONLY | O_CREAT | O_EXCL, mode);
    // Syncing comes before the rename, so that the name never moves to contents not yet on the
    // disk.
    if (draft.IsOpen() && draft.WriteAll(bytes) && (!syncs || draft.Sync()) &&
        rename(draftPath.c_str(), path.c_str()) == 0)
        return;
    // Kept now, because the unlink may overwrite `errno`.
    const int reason = errno;
    unlink(draftPath.c_str());
    Fail("write", path, reason);
}

}  // namespace

std::string ReadFile(const std::string& path) {
    std::optional<std::string> bytes = ReadFileIfPresent(path);
    if (!bytes) Fail("read", path, ENOENT);
    return std::move(*bytes);
}

std::optional<std::string> ReadFileIfPresent(const std::string& path) {
    const OpenFile file(path, O_RDONLY);
    // Only a missing file is an ordinary answer; a refused permission, for one, goes on to Fail.
    if (!file.IsOpen() && errno == ENOENT) return std::nullopt;
    std::string bytes;
    if (!file.IsOpen() || !file.ReadAll(bytes)) Fail("read", path);
    return bytes;
}

void WriteFile(const std::string& path, std::string_view bytes) {
    CreateFolders(FolderOf(path));
    Replace(path, bytes, 0666, false);
}

// Unlike WriteFile this creates no folders, so a missing one is an error.
void WritePrivateFile(const std::string& path, std::string_view bytes) {
    Replace(path, bytes, 0600, true);
    // Makes the new name last too. Some file systems cannot sync a folder; the file is whole either way.
    OpenFile(FolderOf(path), O_RDONLY | O_DIRECTORY).Sync();
}

void CreatePrivateFolder(const std::string& path) {
    // Only the last folder is narrowed; parents made on the way keep the default permissions.
    if (CreateFolders(path)) fs::permissions(path, fs::perms::owner_all);
}

FolderLock::FolderLock(const std::string& folder) {
    OpenFile file(folder, O_RDONLY | O_DIRECTORY);
    if (!file.IsOpen()) Fail("open the folder", folder);
    if (!file.TryLock()) {
        if (errno == EWOULDBLOCK) throw Error("{} is in use by another running copy of this program", folder);
        Fail("lock the folder", folder);
    }
    // The lock lives as long as the open descriptor, so it moves into the member instead of
    // closing with `file`.
    descriptor = file.Release();
}

FolderLock::~FolderLock() { close(descriptor); }

TemporaryFolder::TemporaryFolder() : path(fs::temp_directory_path() / "thirdtouch-XXXXXX") {
    // mkdtemp replaces the X letters in place, so `path` then holds the real name.
    if (!mkdtemp(path.data())) Fail("create the folder", path);
}

TemporaryFolder::~TemporaryFolder() {
    // The overload that reports through a code is used because a destructor must not throw.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}
