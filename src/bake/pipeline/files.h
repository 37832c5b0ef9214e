// Finding and fingerprinting content files, and the error that points an author at a line of content.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/files.h"

namespace bake {

using Path = std::filesystem::path;

struct SourceLine {
    std::string file;
    int line = 1;
};

// Reads "file:line: message", which editors can jump to.
class ContentError : public Error {
public:
    template <class... Args>
    ContentError(const SourceLine& where, fmt::format_string<Args...> format, Args&&... args)
        : Error("{}:{}: {}", where.file, where.line, fmt::format(format, std::forward<Args>(args)...)) {}
};

// Every file at any depth, sorted; none if the folder is missing. An empty `extension` matches all.
std::vector<Path> FilesUnder(const Path& folder, std::string_view extension = "");

// SHA-256 as hexadecimal text.
std::string Digest(std::string_view bytes);

}  // namespace bake
