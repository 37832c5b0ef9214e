/*
 * Starts the attribution service with the configured token in its production environment, and
 * converts advert revenue from millionths to whole currency units before reporting it.
 */
#include "services/attribution/attribution_manager.h"

#include "engine/io/configuration.h"
#include "services/attribution/attribution_service.h"

namespace {
constexpr float kMillion = 1'000'000;
}

void AttributionManager::Init() {
    appToken = Service<Configuration>().Text("attribution.app_token");
    Service<AttributionService>().Start(appToken, AttributionService::Environment::Production);
}

void AttributionManager::AdPaidEvent(int64_t amount, const std::string& currency, const std::string& mediationName) {
    AttributionService& service = Service<AttributionService>();
    // An amount of 2,500,000 is reported as 2.5.
    service.Report({service.AdSource(), static_cast<float>(amount) / kMillion, currency, mediationName});
}
