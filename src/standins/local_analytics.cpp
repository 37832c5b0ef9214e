/*
 * Writes each event together with the user id and the user properties as they stand at that
 * moment. Setting a property later leaves the lines already written as they are.
 */
#include "standins/local_analytics.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/io/wall_clock.h"
#include "engine/scene/engine.h"

namespace {

Json ObjectOf(const AnalyticsParameters& parameters) {
    Json object = Json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        // The visit stores each value in its own type, so a number stays a number in the JSON. If
        // a name comes twice, the later value wins.
        std::visit([&](const auto& value) { object[parameter.name] = value; }, parameter.value);
    }
    return object;
}

}  // namespace

std::unique_ptr<AnalyticsService> AnalyticsService::MakeDefault() { return std::make_unique<LocalAnalytics>(); }

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    const auto known = std::ranges::find(userProperties, name, &AnalyticsParameter::name);
    if (known == userProperties.end()) {
        userProperties.push_back({std::string(name), std::string(value)});
    } else {
        // Replaced in place: a property keeps its first position and is never listed twice.
        known->value = std::string(value);
    }
}

void LocalAnalytics::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    file.Append(PrintJson({
        {"time", Service<WallClock>().UtcNow().ToString("yyyy-MM-ddTHH:mm:ssZ")},
        {"event", name},
        {"parameters", ObjectOf(parameters)},
        {"user_id", userId},
        {"user_properties", ObjectOf(userProperties)},
    }));
}
