// Starts the attribution service on first use and tells it the revenue of every advert.
#pragma once

#include <cstdint>
#include <string>

#include "app/manager.h"

class AttributionManager final : public Manager<AttributionManager> {
public:
    void Init();

    // `amount` is in millionths of the currency's unit.
    void AdPaidEvent(int64_t amount, const std::string& currency, const std::string& mediationName);

private:
    std::string appToken;
};
