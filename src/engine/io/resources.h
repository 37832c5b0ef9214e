// The baked files that the game loads, named by their path under the resource folder ("Atlas/UI_Common.json").
// The folder is found from the program's own place, so that both a build and an installed copy run from anywhere.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"
#include "engine/scene/system.h"

class Resources final : public System {
public:
    Resources();
    explicit Resources(std::string folder) : folder(std::move(folder)) {}

    bool Exists(std::string_view path) const;

    // Throws `ResourceError` when there is no such resource.
    std::string Read(std::string_view path) const;

    // Hands the content to `parse`, and blames the resource for whatever that throws.
    template <class Parser>
    auto Parse(std::string_view path, Parser parse) const {
        const std::string content = Read(path);
        try {
            return parse(content);
        } catch (const std::exception& error) {
            throw ResourceError("{}: {}", path, error.what());
        }
    }

    // The paths of everything under a folder, at any depth, sorted.
    std::vector<std::string> List(std::string_view subFolder) const;

    // For libraries that open files themselves.
    std::string FileOf(std::string_view path) const;

    // Serves `content` from memory in place of, or in addition to, the files.
    void Override(std::string path, std::string content) { overrides[std::move(path)] = std::move(content); }

private:
    std::string folder;
    std::map<std::string, std::string, std::less<>> overrides;
};
