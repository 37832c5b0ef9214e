// What the game needs of an advert network: full-screen adverts that are loaded ahead and shown once, and banners.
// Only `AdsManager` talks to it. Every answer and event comes on a later frame than the call that caused it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/async.h"
#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/system.h"

enum class AdFormat { Interstitial, Rewarded };
NAMED_ENUM(AdPlace, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Centre);

struct AdError {
    int code = 0;
    std::string message;
};

struct AdRevenue {
    int64_t millionths = 0;
    std::string currency;
};

struct AdAdapterStatus {
    std::string name;
    std::string description;
    int latencyMs = 0;
    bool isReady = false;
};

class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    virtual bool CanShow() const = 0;
    // `onEarned` runs, before `onClosed`, only for a rewarded advert that was watched to its end.
    virtual void Show(Callback onEarned) = 0;
    virtual std::string AdapterName() const = 0;

    Event<> onOpened, onImpression, onClosed;
    Event<const AdRevenue&> onPaid;
    Event<const AdError&> onFailed;
};

struct BannerEvents {
    Event<> onLoaded, onOpened, onClosed;
    Event<const AdError&> onLoadFailed;
    Event<const AdRevenue&> onPaid;
};

class BannerAd : public BannerEvents {
public:
    virtual ~BannerAd() = default;

    virtual void Load() = 0;
    virtual void ShowAt(AdPlace place) = 0;
    virtual void Hide() = 0;
};

class AdsService : public System {
public:
    // Without an advert, `error` says why.
    struct LoadResult {
        std::shared_ptr<FullScreenAd> ad;
        AdError error;
    };

    // The local stand-in.
    static std::unique_ptr<AdsService> MakeDefault();

    virtual std::string NetworkName() const = 0;
    virtual Async<std::vector<AdAdapterStatus>> Initialize() = 0;
    virtual Async<LoadResult> Load(AdFormat format, std::string unitId) = 0;
    virtual std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId, Vec2 size, AdPlace place) = 0;
    // For the screen as it is now. Throws when it cannot be told.
    virtual Vec2 AdaptiveBannerSize() const = 0;
};
