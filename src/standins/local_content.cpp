/*
 * Looks for published content first in the folder named by the settings, then in the game's own
 * resources. `Get` gives the same answer as `Read`, a frame later.
 */
#include "standins/local_content.h"

#include "engine/async/wait.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/io/configuration.h"
#include "engine/io/resources.h"

std::optional<std::string> LocalContent::Read(const std::string& path) {
    const std::string folder = Service<Configuration>().Path("content.folder");
    try {
        const std::optional<std::string> edited =
            folder.empty() ? std::nullopt : ReadFileIfPresent(folder + "/" + path);
        return edited ? *edited : Service<Resources>().Read("Published/" + path);
    } catch (const Error& error) {
        // An error from either place ends here as a warning, and the caller gets an empty result.
        Log::Warning("Cannot fetch {}: {}", path, error.what());
        return std::nullopt;
    }
}

Async<std::optional<std::string>> LocalContent::Get(std::string path) {
    co_await NextFrame();
    co_return Read(path);
}
