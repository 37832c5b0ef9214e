// Stands in for the attribution service without sending anything: each call is a line of JSON in "attribution.jsonl".
#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "services/attribution/attribution_service.h"
#include "standins/record_file.h"

namespace {

// Both kinds of call share one file, and the `event` field is what tells their lines apart:
// `start` or `ad_revenue`.
class LocalAttribution final : public AttributionService {
public:
    void Start(const std::string& appToken, Environment environment) override {
        // Anything but Production is written as the sandbox.
        const bool isProduction = environment == Environment::Production;
        file.Append(PrintJson(
            {{"event", "start"}, {"app_token", appToken}, {"environment", isProduction ? "production" : "sandbox"}}));
    }

    // The amount is written in the record's own currency, without conversion, which is why the two
    // fields belong together.
    void Report(const AdRevenueRecord& record) override {
        file.Append(PrintJson({{"event", "ad_revenue"},
                               {"source", record.source},
                               {"revenue", record.revenue},
                               {"currency", record.currency},
                               {"network", record.network}}));
    }

    std::string AdSource() const override { return "local_ads"; }

private:
    RecordFile file{"attribution.jsonl"};
};

}  // namespace

// Each call makes a new service, with a `RecordFile` of its own on the same file name.
std::unique_ptr<AttributionService> AttributionService::MakeDefault() { return std::make_unique<LocalAttribution>(); }
