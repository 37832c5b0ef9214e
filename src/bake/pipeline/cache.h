// Keeps the outputs of jobs by the digest of all that went into them, for other checkouts and branches to reuse.
// Several bakes may share the folder. It only saves time, so a damaged entry or an unwritable folder is just a miss.
#pragma once

#include <cstdint>
#include <optional>

#include "bake/pipeline/plan.h"

namespace bake {

class Cache {
public:
    // An empty `folder` keeps nothing.
    Cache(Path folder, std::uintmax_t byteLimit) : folder(std::move(folder)), byteLimit(byteLimit) {}

    // thirdtouch-bake under $XDG_CACHE_HOME or ~/.cache.
    static Path DefaultFolder();

    std::optional<Outputs> Find(const std::string& key) const;
    void Store(const std::string& key, const Outputs& outputs) const;

    // Drops the entries unused for longest until the rest fit the limit.
    void Shrink() const;

private:
    Path EntryFile(const std::string& key) const;

    Path folder;
    std::uintmax_t byteLimit;
};

}  // namespace bake
