// Keeps one interstitial and one rewarded advert loaded, fetching the next as soon as one is closed, and passes their
// events on as its own. A failed load is not retried until someone asks again. Banners are loaded hidden.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/main_loop_queue.h"
#include "services/ads/ads_service.h"
#include "services/persistent_manager.h"

class AdsManager final : public PersistentManager<AdsManager> {
public:
    // The network reads the player's consent by itself on this platform, so the flag goes unused.
    void InitAds(bool hasConsent);
    // After this, an initialisation that is asked for on another thread moves to the calling one.
    void captureMainThread() { mainThread = std::this_thread::get_id(); }

    bool IsRewardReady() const { return rewarded.CanShow(); }
    void LoadRewardAd() { Load(rewarded); }
    // Both answer whether an advert was there to show.
    bool ShowRewardAd();
    bool ShowInterstitial();
    // The loaded interstitial, or null.
    const FullScreenAd* fullView() const { return interstitial.ad.get(); }

    void BannerView(bool visible);
    void MediumView(bool visible);
    void AllView(bool bannerVisible, bool mediumVisible, bool interstitialVisible);
    // The banners and the interstitial, not this component.
    void Destroy();

    Event<> OnInitialize;
    BannerEvents bannerEvents, mediumEvents;

    Event<> OnInterAdLoaded, OnInterAdImpressionRecorded;
    Event<> OnInterAdFullScreenContentOpened, OnInterAdFullScreenContentClosed;
    Event<const AdError&> OnInterAdLoadFailed, OnInterAdFullScreenContentFailed;
    Event<const AdRevenue&> OnInterAdPaid;

    Event<> OnRewardAdLoaded, OnRewardAdImpressionRecorded, OnRewardAdUserEarnedReward;
    Event<> OnRewardAdFullScreenContentOpened, OnRewardAdFullScreenContentClosed;
    Event<const AdError&> OnRewardAdLoadFailed, OnRewardAdFullScreenContentFailed;
    Event<const AdRevenue&> OnRewardAdPaid;

private:
    // The two full-screen formats differ only in the events that they raise.
    struct FullScreenSlot {
        bool CanShow() const { return ad && ad->CanShow(); }

        AdFormat format;
        const char* logName;
        Event<>& loaded;
        Event<const AdError&>& loadFailed;
        Event<>& opened;
        Event<>& impression;
        Event<const AdRevenue&>& paid;
        Event<const AdError&>& failed;
        Event<>& closed;
        std::string unitId;
        std::shared_ptr<FullScreenAd> ad;
    };

    struct BannerSlot {
        void ApplyWish();

        BannerEvents& events;
        Vec2 size;
        AdPlace place = AdPlace::Bottom;
        std::string unitId;
        bool isAdaptive = false;
        bool isWanted = false;
        bool isLoaded = false;
        std::unique_ptr<BannerAd> view;
    };

    static constexpr Vec2 kBannerSize{320, 50};
    static constexpr Vec2 kMediumSize{300, 250};

    void OnFrame() override { mainLoop.RunPresent(); }

    void AdsInit();
    Routine StartService();
    void Load(FullScreenSlot& slot);
    Routine AwaitLoad(FullScreenSlot* slot);
    void Create(BannerSlot& slot);
    template <class... Args>
    void PassOn(Event<Args...>& from, Event<Args...>& to);

    std::optional<std::thread::id> mainThread;
    MainLoopQueue mainLoop;
    BannerSlot banner{bannerEvents, kBannerSize};
    BannerSlot medium{mediumEvents, kMediumSize};
    FullScreenSlot interstitial{.format = AdFormat::Interstitial,
                                .logName = "interstitial",
                                .loaded = OnInterAdLoaded,
                                .loadFailed = OnInterAdLoadFailed,
                                .opened = OnInterAdFullScreenContentOpened,
                                .impression = OnInterAdImpressionRecorded,
                                .paid = OnInterAdPaid,
                                .failed = OnInterAdFullScreenContentFailed,
                                .closed = OnInterAdFullScreenContentClosed};
    FullScreenSlot rewarded{.format = AdFormat::Rewarded,
                            .logName = "Rewarded",
                            .loaded = OnRewardAdLoaded,
                            .loadFailed = OnRewardAdLoadFailed,
                            .opened = OnRewardAdFullScreenContentOpened,
                            .impression = OnRewardAdImpressionRecorded,
                            .paid = OnRewardAdPaid,
                            .failed = OnRewardAdFullScreenContentFailed,
                            .closed = OnRewardAdFullScreenContentClosed};
};
