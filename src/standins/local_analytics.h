// Stands in for the analytics service without sending anything: each event becomes a line of JSON in
// "analytics.jsonl", with its parameters and the player's properties in the order and the types given.
#pragma once

#include <string>

#include "services/analytics/analytics_service.h"
#include "standins/record_file.h"

class LocalAnalytics final : public AnalyticsService {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    void SetUserId(std::string_view id) override { userId = id; }
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override;

private:
    std::string userId;
    AnalyticsParameters userProperties;
    RecordFile file{kFileName};
};
