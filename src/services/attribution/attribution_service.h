// What the game needs of an attribution service: to start it, and to tell it what each advert earned.
// It answers nothing, not even a failure.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/system.h"

class AttributionService : public System {
public:
    enum class Environment { Sandbox, Production };

    struct AdRevenueRecord {
        std::string source;
        float revenue = 0;
        std::string currency;
        std::string network;
    };

    // The local stand-in.
    static std::unique_ptr<AttributionService> MakeDefault();

    virtual void Start(const std::string& appToken, Environment environment) = 0;
    virtual void Report(const AdRevenueRecord& record) = 0;
    // Its own name for the advert network in use.
    virtual std::string AdSource() const = 0;
};
