/*
 * Looks for a resource among the overrides in memory first, then on disk under the resource
 * folder. List merges both sources into names that Read accepts, and the set keeps them sorted and
 * free of duplicates.
 */
#include "engine/io/resources.h"

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/error.h"
#include "engine/core/resource_folder.h"

namespace fs = std::filesystem;

Resources::Resources() : folder(ResourceFolder()) {}

bool Resources::Exists(std::string_view path) const {
    std::error_code ignored;
    return overrides.contains(path) || fs::is_regular_file(FileOf(path), ignored);
}

std::string Resources::Read(std::string_view path) const {
    if (const auto found = overrides.find(path); found != overrides.end()) return found->second;

    const std::string name = FileOf(path);
    std::error_code problem;
    const auto size = fs::file_size(name, problem);
    if (problem) throw ResourceError("{}: {}", name, problem.message());
    std::string content(size, '\0');
    // A file that has become shorter since its size was taken fails here instead of giving content
    // padded with zeros.
    if (!std::ifstream(name, std::ios::binary).read(content.data(), size))
        throw ResourceError("{}: cannot be read", name);
    return content;
}

std::vector<std::string> Resources::List(std::string_view subFolder) const {
    std::set<std::string> paths;
    std::error_code missing;
    // With the error code, a folder that does not exist gives an empty range, so overrides alone
    // can make up a folder.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(FileOf(subFolder), missing)) {
        if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(folder));
    }
    // Joining with "" adds the closing slash: "Atlas" becomes "Atlas/", which does not match
    // "Atlas2/a.json".
    const std::string prefix = fs::path(subFolder) / "";
    for (const auto& [path, content] : overrides) {
        if (path.starts_with(prefix)) paths.insert(path);
    }
    return {paths.begin(), paths.end()};
}

std::string Resources::FileOf(std::string_view path) const { return fmt::format("{}/{}", folder, path); }
