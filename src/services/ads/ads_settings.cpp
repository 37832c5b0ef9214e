/*
 * Reads the advert settings by visiting each field under a fixed name, so changing a name here
 * detaches the value authored under it.
 */
#include "services/ads/ads_settings.h"

#include "engine/markup/templates.h"

REGISTER_COMPONENT(AdsSettings);

Ref<AdsSettings> AdsSettings::Find() {
    const Ref<Object> asset = Service<Templates>().Find(kName);
    return asset ? asset->Get<AdsSettings>() : Ref<AdsSettings>();
}

void AdsSettings::UnitIds::Fields(FieldVisitor& field) {
    field("BannerUnitId", BannerUnitId);
    field("BannerPosition", BannerPosition);
    field("MediumUnitId", MediumUnitId);
    field("MediumPosition", MediumPosition);
    field("InterstitialUnitId", InterstitialUnitId);
    field("RewardUnitId", RewardUnitId);
}

// Each store nests its own six `UnitIds` fields; the adaptive flag is common to all three.
void AdsSettings::Fields(FieldVisitor& field) {
    field("Android", Android);
    field("IOS", IOS);
    field("GPG", GPG);
    field("UseAdaptiveBanner", UseAdaptiveBanner);
}
