/*
 * Drives adverts, the review prompt and banners through the started game and judges them by what a
 * player or a report would show: the gem balance, the open windows, the recorded events and the
 * warnings. A test requests an advert through the game object, lets simulated time pass, then
 * reads the outcome. Waiting past the end matters even after a refusal or an early close, because
 * a late reward would only show up then, and because the next advert needs that time to load. The
 * banner test swaps in its own network instead, so that it decides when a banner has loaded.
 */
#include <thread>

#include "data/data_manager.h"
#include "data/gstring.h"
#include "drive/sight.h"
#include "engine/core/files.h"
#include "engine/scene/frame_clock.h"
#include "lobby/main/exit_popup.h"
#include "services/ads/ads_manager.h"
#include "services/services_test.h"
#include "ui/popups/dimmed_popup.h"

namespace {

class AdsTest : public ServicesTest {
protected:
    // The pending reward is 7 gems, so the balance shows whether it was granted.
    AdsTest() {
        Profile().gem = 0;
        Game().WinBonusType = eMoneyType::GEM;
        Game().WinBonusAmount = 7;
    }

    static bool Request() { return Game().ShowRewardAd(eAdsRewardType::WIN_BONUS); }
    static bool IsAdvertUp() { return drive::IsPresent("btnSkip"); }

    // Clears the stages with indexes 0 to idx - 1, so ReachStage(3) clears 0, 1 and 2, and
    // ReachStage(0) clears none.
    static void ReachStage(int idx) {
        for (int stage = 0; stage < idx; ++stage) Profile().ClearStageStar(stage, 1, true);
    }
};

TEST_F(AdsTest, AWatchedAdvertPaysReportsAndIsReplacedEvenInAPausedGame) {
    const TemporaryFolder folder;
    Stored().KeepIn(folder.Path());
    // With the game's time stopped, the advert must still count down and pay.
    Service<FrameClock>().SetTimeScale(0);
    ASSERT_TRUE(Request());
    RunSeconds(2.8f);
    EXPECT_TRUE(IsOpen<DimmedPopup>());
    EXPECT_EQ(Profile().gem, 0);

    // 2.8 and 0.4 seconds make 3.2, just past the 3.1 of kAdvertSeconds, so the two groups of
    // checks stand on either side of the advert's end.
    RunSeconds(0.4f);
    EXPECT_FALSE(IsOpen<DimmedPopup>());
    EXPECT_EQ(Profile().gem, 7);
    EXPECT_TRUE(Game().isRewardReady());
    EXPECT_EQ(Profile().total_ad_view_count, 1);
    EXPECT_EQ(Profile().total_ad_amount, 12000);
    EXPECT_THAT(analytics.Take(),
                ElementsAre("advertisement|Impression||Reward|WIN_BONUS|LocalAds||android/reward||12000|||",
                            "money|Get|FreeGem|7|#7|||||AdsReward|WIN_BONUS"));
    // The same revenue as the 12000 above, here in whole dollars: 12000 millionths are 0.012. The
    // pattern allows further digits because the value is printed from a floating-point number.
    EXPECT_THAT(ReadFile(folder / "attribution.jsonl"),
                testing::ContainsRegex(R"("revenue":0\.012[0-9]*,"currency":"USD","network":"PlaceholderAdapter")"));
    // The folder is a local of this body and is removed before the fixture goes, so whatever is
    // still unwritten has to be written now.
    Stored().Flush();
}

TEST_F(AdsTest, AnAdvertClosedEarlyGrantsNothingAndLeavesTheWindowUnderIt) {
    // The popup lies under the advert, so the back key has to close the advert and not reach the
    // window below.
    Windows().Open<ExitPopup>();
    for (const bool byKey : {false, true}) {
        ASSERT_TRUE(Request());
        RunSeconds(1);
        byKey ? PressBack() : Tap("btnSkip");
        // Runs beyond the moment at which the reward would have come, and gives the next advert
        // time to load for the second round.
        WatchAdvert();
        EXPECT_FALSE(IsAdvertUp());
        EXPECT_TRUE(IsOpen<ExitPopup>());
        EXPECT_FALSE(IsOpen<DimmedPopup>());
        EXPECT_EQ(Profile().gem, 0);
    }
}

TEST_F(AdsTest, AFailureToShowIsReportedAndOnlyTheNextRequestLoadsAnother) {
    Set("adverts.fail_to_show", "true");
    // The request is still accepted, since the failure only comes to light when the advert is to
    // appear.
    ASSERT_TRUE(Request());
    WatchAdvert();
    EXPECT_THAT(
        analytics.Take(),
        ElementsAre("advertisement|Fail||Reward||LocalAds||android/reward||||#2|The advert could not be shown."));
    EXPECT_EQ(Profile().gem, 0);

    Set("adverts.no_fill", "true");
    // Nothing was loaded after the failure, so this request is refused, and the load it starts
    // fails too because of no_fill. The refusal must leave the pending kind as the first request
    // set it.
    EXPECT_FALSE(Game().ShowRewardAd(eAdsRewardType::PVP_STAMINA, 3));
    RunSeconds(0.3f);
    EXPECT_EQ(TextOf("ToastPopup"), GString::Get("UI_Reward_NotReady"));
    EXPECT_EQ(Game().rewardType, eAdsRewardType::WIN_BONUS);
    EXPECT_THAT(warnings, Contains(HasSubstr("Rewarded ad failed to load")));

    Set("adverts.no_fill", "false");
    // Five seconds with adverts available again bring no load by themselves. The refused request
    // after them starts one, which is ready two frames later.
    RunSeconds(5);
    EXPECT_FALSE(Request());
    RunFrames(2);
    EXPECT_TRUE(Game().isRewardReady());
}

TEST_F(AdsTest, TheKindPendingWhenTheAdvertEndsIsGrantedOnce) {
    ASSERT_TRUE(Game().ShowRewardAd(eAdsRewardType::NICKNAME_CHANGE));
    EXPECT_FALSE(Request());
    RunSeconds(1);
    // Changes the kind while the advert is up. The bonus is then paid in place of the nickname
    // change that was asked for, and 7 gems rather than 14 show that it was paid once.
    Game().rewardType = eAdsRewardType::WIN_BONUS;
    WatchAdvert();
    EXPECT_EQ(Profile().gem, 7);
    EXPECT_EQ(Profile().nickName_Date, "");
}

TEST_F(AdsTest, InterstitialsWaitForTheReviewAnswerAndTheStageThreshold) {
    const auto showsOne = [&] {
        Game().ShowInterstitial();
        // Read before any frame runs, because WatchAdvert closes the advert. That wait also loads
        // the one for the next call.
        const bool isUp = IsAdvertUp();
        WatchAdvert();
        return isUp;
    };
    const int threshold = DataManager::Instance().meta_adsInterstitial;
    Profile().reviewCount = 1;
    // Clearing exactly as many stages as the threshold is not enough; one more is needed. The
    // number comes from the game data, so the test follows a change there.
    ReachStage(threshold);
    EXPECT_FALSE(showsOne());
    ReachStage(threshold + 1);
    EXPECT_TRUE(showsOne());
    EXPECT_TRUE(showsOne());
    EXPECT_EQ(analytics.Take().back(),
              "advertisement|Impression||Interstitial|Max|LocalAds||android/interstitial||4000|||");
    // Without an answer to the review prompt the adverts stop again, although the stage is still
    // far enough.
    Profile().reviewCount = 0;
    EXPECT_FALSE(showsOne());
}

TEST_F(AdsTest, TheReviewPromptComesOnceAndEitherAnswerGoesOn) {
    Set("pages.store", "https://store.example/app?id={0}");
    int wentOn = 0;
    const auto ask = [&] { return Game().ShowReviewPopup([&] { ++wentOn; }); };
    ReachStage(DataManager::Instance().meta_review);
    EXPECT_FALSE(ask());
    ReachStage(DataManager::Instance().meta_review + 1);

    for (const char* answer : {"btnClose", "btnLongYes"}) {
        // Makes the prompt due again, so that the second answer can be tried on the same profile.
        Profile().reviewCount = 0;
        ASSERT_TRUE(ask());
        RunSeconds(kFadeSeconds);
        Tap(answer);
        RunSeconds(kFadeSeconds);
        // Going back to the saved state before asking again shows that the answer was stored and
        // not just held in memory.
        Game().Load();
        EXPECT_FALSE(ask());
    }
    // Five calls were made, but the three refused ones must not run the callback. The single
    // address below shows that closing the prompt opens no store page.
    EXPECT_EQ(wentOn, 2);
    EXPECT_THAT(opened, ElementsAre("https://store.example/app?id=" + Game().packageName));
}

// A network that only notes what happens to its banners, which load when the test says so.
struct BannerNetwork final : AdsService {
    struct Banner final : BannerAd {
        void Load() override { ++loads; }
        void ShowAt(AdPlace) override { isShown = true; }
        void Hide() override { isShown = false; }

        Vec2 size{};
        int loads = 0;
        // Starts as shown, so a banner is only found hidden if the manager hid it.
        bool isShown = true;
    };

    std::string NetworkName() const override { return ""; }
    Async<std::vector<AdAdapterStatus>> Initialize() override { co_return std::vector<AdAdapterStatus>(); }
    Async<LoadResult> Load(AdFormat, std::string) override { co_return LoadResult(); }
    // Makes the manager fall back to a fixed size, which the test finds as 320 by 50 together with
    // a warning.
    Vec2 AdaptiveBannerSize() const override { throw Error("no screen"); }
    std::unique_ptr<BannerAd> CreateBanner(const std::string&, Vec2 size, AdPlace) override {
        auto banner = std::make_unique<Banner>();
        banner->size = size;
        // These pointers own nothing. The caller owns the banner, so they are good only for as
        // long as it keeps it.
        banners.push_back(banner.get());
        return banner;
    }

    std::vector<Banner*> banners;
};

TEST_F(AdsTest, BannersAreMadeOnTheMainLoopAndStayHiddenUntilWanted) {
    auto& network = Engine::Get().Provide<AdsService>(std::make_unique<BannerNetwork>());
    AdsManager& ads = AdsManager::Instance();
    ads.captureMainThread();
    ads.BannerView(true);
    // InitAds runs on another thread and has finished after the join. No frame has run since, so
    // the list must still be empty; the banners are made in the frames that follow.
    std::thread([&ads] { ads.InitAds(true); }).join();
    EXPECT_THAT(network.banners, IsEmpty());
    RunFrames(2);
    ASSERT_EQ(network.banners.size(), 2u);

    BannerNetwork::Banner &banner = *network.banners[0], &medium = *network.banners[1];
    EXPECT_EQ(banner.size, Vec2(320, 50));
    EXPECT_THAT(warnings, Contains(HasSubstr("no screen")));
    // The banner was asked for before it existed, but must stay hidden until it has loaded. The
    // wish is remembered, so onLoaded alone brings it up.
    EXPECT_FALSE(banner.isShown || medium.isShown);
    banner.onLoaded.Raise();
    EXPECT_TRUE(banner.isShown);

    ads.MediumView(true);
    medium.onLoaded.Raise();
    ads.AllView(false, true, false);
    EXPECT_EQ(medium.loads, 2);
    EXPECT_TRUE(medium.isShown && !banner.isShown);
}

}  // namespace
