// What the game needs of an analytics service: who the player is, and events with ordered, typed parameters.
// Only `AnalyticsEventManager` talks to it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/scene/system.h"

struct AnalyticsParameter {
    bool operator==(const AnalyticsParameter&) const = default;

    std::string name;
    std::variant<std::string, int64_t> value;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

class AnalyticsService : public System {
public:
    // The local stand-in.
    static std::unique_ptr<AnalyticsService> MakeDefault();

    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
};
