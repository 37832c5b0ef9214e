// Stands in for the advert network: every full-screen advert is the placeholder, and banners show nothing.
// The settings under [adverts] make loading or showing fail.
#include "engine/async/scheduler.h"
#include "engine/io/configuration.h"
#include "engine/render/screen.h"
#include "services/ads/ads_service.h"
#include "standins/overlay.h"
#include "standins/placeholder_advert.h"

namespace {

constexpr const char* kAdapterName = "PlaceholderAdapter";
// Millionths of a dollar, as `Open` reports them: 12,000 is $0.012 for a rewarded advert, and
// 4,000 is $0.004 for any other.
constexpr int64_t kRewardedMillionths = 12'000;
constexpr int64_t kInterstitialMillionths = 4'000;
constexpr float kAdaptiveBannerHeight = 60;

AdError NoFill() { return {1, "No advert is available."}; }
AdError CannotShow() { return {2, "The advert could not be shown."}; }

// Read afresh for each load, by banners and full-screen adverts alike.
bool HasNoFill() { return Service<Configuration>().Flag("adverts.no_fill"); }

// While it is on the screen it keeps itself alive: its owner drops it from within its own closing event.
class LocalFullScreenAd final : public FullScreenAd, public std::enable_shared_from_this<LocalFullScreenAd> {
public:
    explicit LocalFullScreenAd(AdFormat format) : isRewarded(format == AdFormat::Rewarded) {}

    bool CanShow() const override { return !isSpent; }
    std::string AdapterName() const override { return kAdapterName; }

    void Show(Callback onEarned) override {
        // Marked before the outcome is known: an advert that fails to show is used up too, and
        // another must be loaded.
        isSpent = true;
        if (Service<Configuration>().Flag("adverts.fail_to_show")) {
            // The failure is raised a frame later, after `Show` has returned. The routine's own
            // pointer keeps the advert alive until then, even if the caller lets go of it.
            Service<Scheduler>().StartTask(Service<AdsService>(), Fail(shared_from_this()));
            return;
        }
        PlaceholderAdvert& screen = *OpenOverlay("PlaceholderAdvert").Get<PlaceholderAdvert>();
        screen.SetRewarded(isRewarded);
        // Both handlers hold `self`, which ties the advert's life to the screen's events rather
        // than to its owner.
        screen.onShown.Add(&screen, [self = shared_from_this()] { self->Open(); });
        screen.onEnded.Add(&screen, [self = shared_from_this(), onEarned](bool wasWatched) {
            // The reward comes before the closing event, in which the owner may drop the advert.
            // An advert ended early, or one that is not rewarded, just closes and leaves
            // `onEarned` uncalled.
            if (wasWatched && self->isRewarded) RunIfSet(onEarned);
            self->onClosed.Raise();
        });
    }

private:
    static Routine Fail(std::shared_ptr<FullScreenAd> ad) {
        co_await NextFrame();
        ad->onFailed.Raise(CannotShow());
    }

    // Runs when the placeholder reports that it is shown, not when `Show` is called. Listeners
    // hear the opening first, then the impression, then the payment.
    void Open() {
        onOpened.Raise();
        onImpression.Raise();
        onPaid.Raise({isRewarded ? kRewardedMillionths : kInterstitialMillionths, "USD"});
    }

    bool isRewarded;
    bool isSpent = false;
};

class LocalBanner final : public BannerAd, public Tracked {
public:
    // Returns before either event is raised, as the answer waits for the next frame. Handlers
    // added right after this call still hear it.
    void Load() override { Service<Scheduler>().StartTask(*this, Answer()); }
    void ShowAt(AdPlace) override {}
    void Hide() override {}

private:
    Routine Answer() {
        co_await NextFrame();
        HasNoFill() ? onLoadFailed.Raise(NoFill()) : onLoaded.Raise();
    }
};

class LocalAds final : public AdsService {
public:
    std::string NetworkName() const override { return "LocalAds"; }

    Async<std::vector<AdAdapterStatus>> Initialize() override {
        co_await NextFrame();
        const AdAdapterStatus adapter{kAdapterName, "shows a placeholder", 0, true};
        co_return std::vector(1, adapter);
    }

    // Fills either `error` or `ad`, never both. The unit id plays no part: the format alone
    // decides what is made, and a failed load is an ordinary result, not an exception.
    Async<LoadResult> Load(AdFormat format, std::string /*unitId*/) override {
        co_await NextFrame();
        LoadResult result;
        if (HasNoFill()) {
            result.error = NoFill();
        } else {
            result.ad = std::make_shared<LocalFullScreenAd>(format);
        }
        co_return result;
    }

    std::unique_ptr<BannerAd> CreateBanner(const std::string&, Vec2, AdPlace) override {
        return std::make_unique<LocalBanner>();
    }

    // As wide as the screen is at the time of the call, with a fixed height.
    Vec2 AdaptiveBannerSize() const override { return {Service<Screen>().Size().x, kAdaptiveBannerHeight}; }
};

}  // namespace

std::unique_ptr<AdsService> AdsService::MakeDefault() { return std::make_unique<LocalAds>(); }
