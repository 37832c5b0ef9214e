/*
 * Lists the files below a folder in a stable order and turns bytes into a hexadecimal digest.
 */
#include "bake/pipeline/files.h"

#include <algorithm>

#include "engine/core/crypto.h"

namespace bake {

std::vector<Path> FilesUnder(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no specified order, so sorting keeps whatever is built from the list
    // the same between runs.
    std::sort(files.begin(), files.end());
    return files;
}

std::string Digest(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : Sha256(bytes)) text += fmt::format("{:02x}", byte);
    return text;
}

}  // namespace bake
