/*
 * Stores the outputs of a job as one file named by its key and gives them back while they are
 * intact. Store packs them behind a digest, Find checks that digest and renews the file's time,
 * and Shrink uses those times to decide what goes. Failures in Find and Store are swallowed, so
 * the caller simply does the work itself.
 */
#include "bake/pipeline/cache.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/log.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kEntryExtension = ".baked";

// An entry is its own digest, then a name line, a size line and the bytes of each file.
std::string Pack(const Outputs& outputs) {
    std::string body;
    // The size lets the bytes hold newlines of their own: "hi" and a newline in a.txt give the
    // lines "a.txt" and "3", then those three bytes.
    for (const auto& [name, bytes] : outputs) body += fmt::format("{}\n{}\n{}", name, bytes.size(), bytes);
    return Digest(body) + '\n' + body;
}

std::string TakeLine(std::string_view& text) {
    std::string line(text.substr(0, text.find('\n')));
    // The last line may lack a newline; the smaller value then keeps the cut within the text.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return line;
}

std::optional<Outputs> Unpack(std::string_view entry) {
    const std::string digest = TakeLine(entry);
    if (digest != Digest(entry)) return std::nullopt;
    Outputs outputs;
    while (!entry.empty()) {
        const std::string name = TakeLine(entry);
        const size_t size = std::stoull(TakeLine(entry));
        outputs[name] = entry.substr(0, size);
        entry = entry.substr(size);
    }
    return outputs;
}

}  // namespace

Path Cache::DefaultFolder() {
    if (const char* caches = std::getenv("XDG_CACHE_HOME"); caches && *caches) return Path(caches) / "thirdtouch-bake";
    if (const char* home = std::getenv("HOME"); home && *home) return Path(home) / ".cache/thirdtouch-bake";
    return {};
}

std::optional<Outputs> Cache::Find(const std::string& key) const {
    if (folder.empty()) return std::nullopt;
    try {
        std::optional<Outputs> outputs = Unpack(ReadFile(EntryFile(key)));
        std::error_code ignored;
        // Marks the entry as just used. A failure here does not spoil the outputs already read.
        fs::last_write_time(EntryFile(key), fs::file_time_type::clock::now(), ignored);
        return outputs;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void Cache::Store(const std::string& key, const Outputs& outputs) const {
    if (folder.empty()) return;
    try {
        WriteFile(EntryFile(key), Pack(outputs));
    } catch (const std::exception& error) {
        Log::Debug("Not cached: {}", error.what());
    }
}

void Cache::Shrink() const {
    struct Entry {
        fs::file_time_type used;
        std::uintmax_t size;
        Path file;
    };
    std::vector<Entry> entries;
    std::error_code gone;
    for (const auto& file : fs::directory_iterator(folder, gone)) {
        if (file.path().extension() != kEntryExtension) continue;
        Entry entry{file.last_write_time(gone), file.file_size(gone), file.path()};
        if (!gone) entries.push_back(std::move(entry));
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.used > b.used; });

    std::uintmax_t total = 0;
    for (const Entry& entry : entries) {
        total += entry.size;
        // Newest come first. With a limit of 100 and sizes 60, 30 and 20, the sums are 60, 90 and
        // 110, so the third goes, as would anything older.
        if (total > byteLimit) fs::remove(entry.file, gone);
    }
}

Path Cache::EntryFile(const std::string& key) const { return folder / (key + std::string(kEntryExtension)); }

}  // namespace bake
