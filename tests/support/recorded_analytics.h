// An analytics service that keeps what it is told, for tests to read.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "services/analytics/analytics_service.h"

class RecordedAnalytics final : public AnalyticsService {
public:
    struct Event {
        // The values in order, joined by "|". An integer is marked with "#".
        std::string Values() const {
            std::string text = name;
            for (const AnalyticsParameter& parameter : parameters) {
                const auto* number = std::get_if<int64_t>(&parameter.value);
                text += "|" + (number ? "#" + std::to_string(*number) : std::get<std::string>(parameter.value));
            }
            return text;
        }

        std::string Text(std::string_view parameterName) const {
            for (const AnalyticsParameter& parameter : parameters) {
                if (parameter.name == parameterName) return std::get<std::string>(parameter.value);
            }
            return "(absent)";
        }

        std::string name;
        AnalyticsParameters parameters;
    };

    void SetUserId(std::string_view) override {}
    void SetUserProperty(std::string_view, std::string_view) override {}
    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override {
        events.push_back({std::string(name), parameters});
    }

    // The `Values` of the events since the last call.
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        for (const Event& event : std::exchange(events, {})) taken.push_back(event.Values());
        return taken;
    }

    std::vector<Event> events;
};
