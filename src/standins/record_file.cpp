#include "standins/record_file.h"

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "engine/scene/engine.h"

void RecordFile::Append(std::string_view line) {
    const std::string& folder = Service<Preferences>().Folder();
    if (folder.empty()) return;
    const std::string path = folder + "/" + name;

    std::error_code failure;
    const auto size = std::filesystem::file_size(path, failure);
    if (!failure && size + line.size() >= kMaxBytes) std::filesystem::rename(path, path + ".old", failure);

    std::ofstream file(path, std::ios::app | std::ios::binary);
    file << line << '\n' << std::flush;
    if (!file && !std::exchange(hasWarned, true)) Log::Warning("Cannot write to {}", path);
}
