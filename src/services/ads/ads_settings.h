// The advert unit ids of each store, authored in the template "AdsSettings".
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "services/ads/ads_service.h"

class AdsSettings final : public Component {
public:
    struct UnitIds {
        void Fields(FieldVisitor& field);

        std::string BannerUnitId;
        AdPlace BannerPosition = AdPlace::Bottom;
        std::string MediumUnitId;
        AdPlace MediumPosition = AdPlace::Centre;
        std::string InterstitialUnitId;
        std::string RewardUnitId;
    };

    static constexpr const char* kName = "AdsSettings";

    // Empty when the template is missing.
    static Ref<AdsSettings> Find();

    void Fields(FieldVisitor& field) override;

    UnitIds Android, IOS, GPG;
    bool UseAdaptiveBanner = false;
};
