// Stands in for the remote-configuration service with the published file "remote_values.json", read anew at every
// fetch. A member that is not a text counts as its JSON.
#include <map>

#include <nlohmann/json.hpp>

#include "engine/async/wait.h"
#include "engine/core/error.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/io/configuration.h"
#include "engine/io/wall_clock.h"
#include "services/remote_config/remote_config_service.h"
#include "standins/local_content.h"

namespace {

constexpr const char* kFile = "remote_values.json";

using Values = std::map<std::string, std::string>;

std::optional<Values> ReadValues() {
    const std::optional<std::string> text = LocalContent::Read(kFile);
    if (!text) return std::nullopt;
    try {
        const Json file = ParseJson(*text);
        if (!file.is_object()) throw Error("it is not an object");
        Values values;
        for (const auto& [key, value] : file.items()) {
            values[key] = value.is_string() ? value.get<std::string>() : PrintJson(value);
        }
        return values;
    } catch (const Error& error) {
        Log::Warning("{} is malformed: {}", kFile, error.what());
        return std::nullopt;
    }
}

class LocalRemoteConfig final : public RemoteConfigService {
public:
    Async<FetchStatus> Fetch(TimeSpan /*cacheAge*/) override {
        co_await NextFrame();
        if (Service<Configuration>().Flag("remote_values.fail")) co_return FetchStatus::Failure;
        const std::optional<Values> values = ReadValues();
        if (!values) co_return FetchStatus::Failure;
        fetched = *values;
        fetchTime = Service<WallClock>().UtcNow();
        co_return FetchStatus::Success;
    }

    Async<> Activate() override {
        co_await NextFrame();
        active = fetched;
    }

    DateTime LastFetchTime() const override { return fetchTime; }

    std::string Value(const std::string& key) const override { return active.contains(key) ? active.at(key) : ""; }

private:
    Values fetched, active;
    DateTime fetchTime;
};

}  // namespace

std::unique_ptr<RemoteConfigService> RemoteConfigService::MakeDefault() {
    return std::make_unique<LocalRemoteConfig>();
}
