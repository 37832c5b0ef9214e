/*
 * Loads and shows four adverts through `AdsService`: two banners and two full-screen ads, each
 * kept in a slot with its unit id, current ad and events. `InitAds` fills in the ids, `AdsInit`
 * moves to the main thread if needed, and `StartService` then creates the banners and requests the
 * full-screen ads. Callers subscribe to the slots' events, which outlast the single ads, since
 * each new ad is connected to them by `PassOn`. Banners remember whether they are wanted and
 * full-screen ads are replaced after closing.
 */
#include "services/ads/ads_manager.h"

#include "engine/core/error.h"
#include "services/ads/ads_settings.h"

namespace {

Vec2 AdaptiveSizeOr(Vec2 fallback) {
    try {
        return Service<AdsService>().AdaptiveBannerSize();
    } catch (const Error& error) {
        Log::Warning("AdsManager - no adaptive banner size, using {}x{}: {}", fallback.x, fallback.y, error.what());
        return fallback;
    }
}

}  // namespace

void AdsManager::InitAds(bool /*hasConsent*/) {
    const Ref<AdsSettings> settings = AdsSettings::Find();
    // Without settings there are no unit ids, so the service is never started from here.
    if (!settings) return Log::Error("There are no adverts without content/templates/{}.xml", AdsSettings::kName);

    const AdsSettings::UnitIds& ids = settings->Android;
    banner.isAdaptive = settings->UseAdaptiveBanner;
    banner.unitId = ids.BannerUnitId;
    banner.place = ids.BannerPosition;
    medium.unitId = ids.MediumUnitId;
    medium.place = ids.MediumPosition;
    interstitial.unitId = ids.InterstitialUnitId;
    rewarded.ad.reset();
    rewarded.unitId = ids.RewardUnitId;
    AdsInit();
}

// Called from another thread, it queues itself on the main loop and returns, so the start is then
// still to come. If `mainThread` is not set, it goes on where it is.
void AdsManager::AdsInit() {
    if (mainThread && mainThread != std::this_thread::get_id()) {
        Log::Debug("AdsManager - moving the initialisation to the main thread");
        return mainLoop.Add([this] { AdsInit(); });
    }
    StartRoutine(StartService());
}

Routine AdsManager::StartService() {
    const std::vector<AdAdapterStatus> adapters = co_await Service<AdsService>().Initialize();
    for (const AdAdapterStatus& adapter : adapters) {
        Log::Debug("AdsManager - adapter {} ({}), {} ms, {}", adapter.name, adapter.description, adapter.latencyMs,
                   adapter.isReady ? "ready" : "not ready");
    }
    Create(banner);
    Create(medium);
    Load(interstitial);
    Load(rewarded);
    // Tells that the service is ready, not that an ad is: the loads above are not awaited.
    OnInitialize.Raise();
}

template <class... Args>
void AdsManager::PassOn(Event<Args...>& from, Event<Args...>& to) {
    // `to` is captured by reference and must outlive the handler; here it is an event of the slot,
    // not of the ad.
    from.Add(this, [&to](Args... args) { to.Raise(args...); });
}

void AdsManager::Load(FullScreenSlot& slot) {
    // An empty unit id switches the slot off: nothing is requested and no event is raised.
    if (slot.unitId.empty()) return;
    slot.ad.reset();
    StartRoutine(AwaitLoad(&slot));
}

Routine AdsManager::AwaitLoad(FullScreenSlot* slot) {
    const AdsService::LoadResult result = co_await Service<AdsService>().Load(slot->format, slot->unitId);
    if (!result.ad) {
        Log::Warning("{} ad failed to load an ad with error : {}", slot->logName, result.error.message);
        // The slot stays empty after a failure. Nothing here tries again; that takes another call
        // of `Load`.
        slot->loadFailed.Raise(result.error);
        co_return;
    }
    slot->ad = result.ad;
    PassOn(slot->ad->onOpened, slot->opened);
    PassOn(slot->ad->onImpression, slot->impression);
    PassOn(slot->ad->onPaid, slot->paid);
    PassOn(slot->ad->onFailed, slot->failed);
    slot->ad->onClosed.Add(this, [this, slot] {
        // Requests the successor before listeners hear of the closing, so they find the shown ad
        // already dropped from the slot.
        Load(*slot);
        slot->closed.Raise();
    });
    slot->loaded.Raise();
}

// True means that the ad was put on screen. Whether the player earned the reward is told later, by
// the event.
bool AdsManager::ShowRewardAd() {
    if (!rewarded.CanShow()) return false;
    rewarded.ad->Show([self = Ref(this)] {
        if (self) self->OnRewardAdUserEarnedReward.Raise();
    });
    return true;
}

bool AdsManager::ShowInterstitial() {
    if (!interstitial.CanShow()) return false;
    interstitial.ad->Show({});
    return true;
}

void AdsManager::Create(BannerSlot& slot) {
    if (slot.unitId.empty()) return;
    slot.view.reset();
    slot.isLoaded = false;
    const Vec2 size = slot.isAdaptive ? AdaptiveSizeOr(slot.size) : slot.size;
    slot.view = Service<AdsService>().CreateBanner(slot.unitId, size, slot.place);

    // Handlers are attached before `Load` below, so that no result can slip past them.
    slot.view->onLoaded.Add(this, [&slot] {
        slot.isLoaded = true;
        slot.ApplyWish();
    });
    PassOn(slot.view->onLoaded, slot.events.onLoaded);
    PassOn(slot.view->onLoadFailed, slot.events.onLoadFailed);
    PassOn(slot.view->onClosed, slot.events.onClosed);
    PassOn(slot.view->onOpened, slot.events.onOpened);
    PassOn(slot.view->onPaid, slot.events.onPaid);
    slot.view->Load();
    // Starts out hidden; once loaded, `ApplyWish` shows it if it is wanted by then.
    slot.view->Hide();
}

// Without a view the wish just stays in `isWanted`, to be applied when one has loaded.
// `BannerView(true)` may therefore come before initialisation.
void AdsManager::BannerSlot::ApplyWish() {
    if (view) isWanted ? view->ShowAt(place) : view->Hide();
}

void AdsManager::BannerView(bool visible) {
    banner.isWanted = visible;
    banner.ApplyWish();
}

void AdsManager::MediumView(bool visible) {
    medium.isWanted = visible;
    // Asks again if no load has succeeded so far, which gives a failed one another chance.
    if (visible && medium.view && !medium.isLoaded) medium.view->Load();
    medium.ApplyWish();
}

void AdsManager::AllView(bool bannerVisible, bool mediumVisible, bool interstitialVisible) {
    BannerView(bannerVisible);
    MediumView(mediumVisible);
    // When none can be shown, one is requested for a later call; it does not appear by itself on
    // arrival. False does not close an ad on screen.
    if (interstitialVisible && !ShowInterstitial()) Load(interstitial);
}

// Keeps the rewarded ad and the banners' wishes, so a banner created again appears if it was
// wanted before.
void AdsManager::Destroy() {
    banner.view.reset();
    medium.view.reset();
    interstitial.ad.reset();
}
