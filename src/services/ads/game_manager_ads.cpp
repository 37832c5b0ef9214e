// The game's side of advertising: when adverts are shown, the dim cover behind them, and the reports of their revenue.
#include "app/game_manager.h"
#include "data/data_manager.h"
#include "data/gstring.h"
#include "data/tables/stage_rows.h"
#include "profile/rules/capped_sum.h"
#include "profile/user_info.h"
#include "services/ads/ads_manager.h"
#include "services/ads/ads_settings.h"
#include "services/analytics/analytics_event_manager.h"
#include "services/attribution/attribution_manager.h"
#include "services/consent/consent_manager.h"
#include "ui/popups/dimmed_popup.h"
#include "ui/popups/popup_util.h"
#include "ui/windows/ui_manager.h"

namespace {

// What varies between two "advertisement" events.
struct AdReport {
    std::string tag;
    std::string unitId;
    std::string placement;
    std::string revenue;
    // Stays an empty string unless a failure fills it, so an "Impression" reports "" here while a
    // "Fail" reports the number.
    std::variant<std::string, int64_t> errorCode;
    std::string errorInfo;
};

// Looks the settings up anew on each call and returns a reference into the component, not a copy.
const AdsSettings::UnitIds& UnitIds() { return AdsSettings::Find()->Android; }

// An id that matches neither unit gives an empty type. The interstitial is compared first, so if
// both units were authored with the same id, "Interstitial" would win.
std::string AdTypeOf(const std::string& unitId) {
    if (unitId == UnitIds().InterstitialUnitId) return "Interstitial";
    return unitId == UnitIds().RewardUnitId ? "Reward" : "";
}

// Every report carries the same twelve parameters, with "" for those that do not apply, so both
// tags share one layout. `u_ad_id` is read at the moment of logging, so it has to be generated
// before the report and released only after it.
void LogAdvertisement(const std::string& adType, const AdReport& report) {
    AnalyticsEventManager& analytics = AnalyticsEventManager::Instance();
    analytics.LogEvent("advertisement", {{"tag", report.tag},
                                         {"u_ad_id", analytics.u_ad_id},
                                         {"ad_type", adType},
                                         {"ad_placement", report.placement},
                                         {"ad_network", Service<AdsService>().NetworkName()},
                                         {"ad_waterfall", ""},
                                         {"ad_unit_id", report.unitId},
                                         {"network_placement", ""},
                                         {"ad_revenue", report.revenue},
                                         {"reward", ""},
                                         {"error_code", report.errorCode},
                                         {"error_info", report.errorInfo}});
}

// `advert` is how the debug log names the format.
void OnOpened(std::string_view advert) {
    Log::Debug("On{}FullScreenContentOpened", advert);
    UIManager::Instance().Open<DimmedPopup>();
}

void OnClosed(std::string_view advert) {
    Log::Debug("On{}FullScreenContentClosed", advert);
    UIManager::Instance().Close<DimmedPopup>();
}

void OnFailed(std::string_view advert, const std::string& adType, const std::string& unitId, const AdError& error) {
    Log::Debug("On{}FullScreenContentFailed", advert);
    LogAdvertisement(adType, {.tag = "Fail", .unitId = unitId, .errorCode = error.code, .errorInfo = error.message});
    // The cover is closed here as well, so that removing it does not depend on a closed event
    // following the failure.
    UIManager::Instance().Close<DimmedPopup>();
}

}  // namespace

void GameManager::InitOutsideServices() {
    // Called only for its effect: the first use creates the manager, which starts the attribution
    // service.
    AttributionManager::Instance();
    ConsentManager& consent = ConsentManager::Instance();
    if (!consent.isEU) return ConnectAds(true);
    // Only the first purpose decides: "10" counts as consent, while "01" and an empty string do
    // not. `isEU` must have been learnt by now, because its default of false skips this check. The
    // answer comes before `GetTcfString` returns.
    consent.GetTcfString([this](const std::string& purposes) { ConnectAds(purposes.starts_with('1')); });
}

void GameManager::ConnectAds(bool hasConsent) {
    AdsManager& ads = AdsManager::Instance();
    // The handlers below are added after this call, which relies on the advert service raising its
    // events on a later frame than the call that caused them.
    ads.InitAds(hasConsent);

    // The refresh is handed to `mainLoopEvent` instead of running inside the advert's own event.
    ads.OnRewardAdLoaded.Add(this, [this] { mainLoopEvent.Add([] { UIManager::Instance().Refresh(); }); });
    // The event carries no arguments, so the kind and option of the reward must already be stored
    // when it arrives.
    ads.OnRewardAdUserEarnedReward.Add(this, &GameManager::QueueGrant);
    // A paid event carries the revenue but not the unit, so each handler adds the id of its own
    // format.
    ads.OnInterAdPaid.Add(this, [this](auto& revenue) { OnAdPaidEvent(UnitIds().InterstitialUnitId, revenue); });
    ads.OnRewardAdPaid.Add(this, [this](auto& revenue) { OnAdPaidEvent(UnitIds().RewardUnitId, revenue); });

    ads.OnInterAdFullScreenContentOpened.Add(this, [] { OnOpened("InterAd"); });
    ads.OnInterAdFullScreenContentClosed.Add(this, [] { OnClosed("InterAd"); });
    ads.OnInterAdFullScreenContentFailed.Add(
        this, [](auto& error) { OnFailed("InterAd", "Interstitial", UnitIds().InterstitialUnitId, error); });

    ads.OnRewardAdFullScreenContentOpened.Add(this, [] { OnOpened("RewardAd"); });
    ads.OnRewardAdFullScreenContentClosed.Add(this, [] { OnClosed("RewardAd"); });
    ads.OnRewardAdFullScreenContentFailed.Add(
        this, [](auto& error) { OnFailed("RewardAd", "Reward", UnitIds().RewardUnitId, error); });
}

// The totals are raised before the report, because `LogEvent` sends them as player properties
// ahead of the event, and this advert should be counted in them. Amounts stay in millionths here:
// 2,500,000 is added to the total and logged as "2500000", while the attribution manager turns it
// into 2.5.
void GameManager::OnAdPaidEvent(const std::string& unitId, const AdRevenue& revenue) {
    Log::Debug("OnAdPaidEvent : {}", unitId);
    AddCapped(userInfo().total_ad_view_count, 1);
    AddCapped(userInfo().total_ad_amount, revenue.millionths);
    AttributionManager::Instance().AdPaidEvent(revenue.millionths, revenue.currency, MediationName());
    LogAdvertisement(AdTypeOf(unitId), {.tag = "Impression",
                                        .unitId = unitId,
                                        .placement = NameOf(rewardType),
                                        .revenue = std::to_string(revenue.millionths)});
}

std::string GameManager::MediationName() const {
    const FullScreenAd* interstitial = AdsManager::Instance().fullView();
    return interstitial ? interstitial->AdapterName() : "";
}

bool GameManager::isRewardReady() const { return AdsManager::Instance().IsRewardReady(); }

bool GameManager::ShowRewardAd(eAdsRewardType kind, std::optional<int> withOption) {
    if (!isRewardReady()) {
        PopupUtil::CreateToastPopup(GString::Get("UI_Reward_NotReady"), PopupUtil::kToastSeconds, false);
        // A failed load is not retried by itself, so this request is what gives the player's next
        // try a chance. The stored reward kind and option are left as they were.
        AdsManager::Instance().LoadRewardAd();
        return false;
    }
    // Stored before showing, since the reward is granted later, from the earned event, which knows
    // neither.
    rewardType = kind;
    option = withOption;
    AdsManager::Instance().ShowRewardAd();
    return true;
}

// Grants through the same queue as a watched advert but shows none, so it needs no loaded advert
// and always returns true.
bool GameManager::ShowRewardAd_Free(eAdsRewardType kind, std::optional<int> withOption) {
    rewardType = kind;
    option = withOption;
    QueueGrant();
    return true;
}

void GameManager::ShowInterstitial() {
    const bool wasAskedForReview = userInfo().reviewCount >= 1;
    // The comparison is strict: with a limit of 10, index 10 shows nothing and index 11 is the
    // first that may. Indices count from zero, as `best_stage` in the analytics adds one to the
    // same value.
    const bool isPastEarlyStages = userInfo().GetNowStageData().idx > DataManager::Instance().meta_adsInterstitial;
    if (wasAskedForReview && isPastEarlyStages) AdsManager::Instance().ShowInterstitial();
}
