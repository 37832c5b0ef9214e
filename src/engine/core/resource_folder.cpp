/*
 * Finds the program through /proc and prefers the installed layout.
 */
#include "engine/core/resource_folder.h"

#include <filesystem>

namespace fs = std::filesystem;

std::string ResourceFolder() {
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = programs.parent_path() / "share/thirdtouch";
    // A program in /a/build/bin falls back to /a/resources.
    return fs::is_directory(installed) ? installed : programs.parent_path().parent_path() / "resources";
}
