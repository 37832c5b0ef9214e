/*
 * Looks a source up in a table built into the program and digests it together with what it
 * includes, directly or through other headers.
 */
#include "bake/pipeline/code_digest.h"

#include <map>

#include "bake/pipeline/files.h"
#include "engine/core/strings.h"

namespace bake {
namespace {

struct SourceFile {
    std::string_view path;
    std::string_view digest;
    std::string_view includes;
};

constexpr SourceFile kSourceFiles[] = {
#include "bake_sources.inc"
};

std::string_view WithoutExtension(std::string_view path) { return path.substr(0, path.rfind('.')); }

void Collect(std::string_view source, std::map<std::string_view, std::string_view>& digests) {
    for (const SourceFile& file : kSourceFiles) {
        // Without extensions, a header also brings in the source file of the same name.
        if (!WithoutExtension(source).ends_with(WithoutExtension(file.path))) continue;
        // A file already collected is not followed again, which ends circles of includes.
        if (!digests.emplace(file.path, file.digest).second) continue;
        for (const std::string_view header : Words(file.includes)) Collect(header, digests);
    }
}

}  // namespace

std::string CodeDigest(std::string_view source) {
    std::map<std::string_view, std::string_view> digests;
    Collect(source, digests);
    std::string all;
    for (const auto& [path, digest] : digests) all += digest;
    return Digest(all);
}

}  // namespace bake
