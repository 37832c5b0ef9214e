/*
 * Covers the rewards a player gets for watching adverts. Grant calls the reward step directly
 * through ShowRewardAd_Free, while other tests start a real request and play the advert with
 * WatchAdvert, so both the payout and the way to it are checked. Most tests reload the profile
 * before looking at it, because a reward has to be saved at once. A parameterised test then sends
 * each kind through skipped, failed and completed adverts.
 */
#include "data/data_manager.h"
#include "data/data_manager_qd.h"
#include "data/tables/reward_rows.h"
#include "engine/io/wall_clock.h"
#include "lobby/draw/gacha_result_popup.h"
#include "lobby/goods/money_info_popup.h"
#include "match/setup/ladder_opponent.h"
#include "online/network_manager.h"
#include "services/analytics/analytics_event_manager.h"
#include "services/services_test.h"

namespace {

using enum eAdsRewardType;

class AdRewardsTest : public ServicesTest {
protected:
    // Empty balances let the tests read a reward straight from the wallet. The ladder list holds
    // five entries for the same opponent of rank 70, so indexes 0 to 4 are valid.
    AdRewardsTest() {
        Profile().gold = Profile().gem = 0;
        const auto opponent = std::make_shared<LeaderBoardUserInfo>(LeaderBoardUserInfo{.rank = 70});
        NetworkManager::Instance().leaderBoardInfoChooseList[LeaderBoard::kLadder].userInfoList.assign(5, opponent);
    }

    // Reloads the profile afterwards, so that only what the grant saved is seen.
    void Grant(eAdsRewardType kind, std::optional<int> option = {}) {
        // Old windows are closed first, so that any window open afterwards belongs to this grant.
        Windows().CloseAll();
        Game().Save();
        Game().ShowRewardAd_Free(kind, option);
        RunFrames(1);
        // The reward must not leave its analytics reason behind for later changes.
        EXPECT_EQ(AnalyticsEventManager::Instance().reason, "");
        Game().Load();
    }

    static int PieceCount() {
        int pieces = 0;
        // The first pieces of an unowned unit become the unit, so ownership counts as one. Without
        // that, such a draw could leave the sum unchanged.
        for (const UserUnitInfo& unit : Profile().userUnitInfos) pieces += unit.piece + (unit.isOwned ? 1 : 0);
        return pieces;
    }
};

TEST_F(AdRewardsTest, EachTimeSlotPaysItsOwnBundleOnceADay) {
    MoneyList& bundles = DataManager::Instance().meta_adsTimeRewardInfo;
    int expected = 0;
    for (int slot = 0; slot < UserInfo::kAdsTimeRewardSlots; ++slot) {
        // Each slot pays a different power of two, so the sum shows which slots have paid: 1, then
        // 3, then 7. The second grant of a slot adds nothing and opens no window.
        bundles[slot] = MoneyInfo(eMoneyType::GOLD, 1 << slot);
        expected += 1 << slot;
        for (const bool isFirst : {true, false}) {
            // The first reward kinds have the same numbers as the slots, which makes this cast
            // work.
            Grant(static_cast<eAdsRewardType>(slot));
            EXPECT_EQ(Profile().gold, expected);
            EXPECT_EQ(IsOpen<MoneyInfoPopup>(), isFirst);
        }
    }
}

TEST_F(AdRewardsTest, TheDailyDrawsDrawAndCloseTheirDay) {
    const int before = PieceCount();
    Grant(GACHA_ADSTIMEREWARD);
    const int afterNormal = PieceCount();
    EXPECT_GT(afterNormal, before);
    EXPECT_FALSE(Profile().RunGachaTimeReward_Ads(Game().Now(), true));
    // The normal draw closes only its own day, so the special one must still be open here.
    EXPECT_TRUE(Profile().RunGachaSpecialTimeReward_Ads(Game().Now(), true));

    Grant(GACHA_SPECIAL_ADSTIMEREWARD);
    EXPECT_GT(PieceCount(), afterNormal);
    EXPECT_FALSE(Profile().RunGachaSpecialTimeReward_Ads(Game().Now(), true));
}

TEST_F(AdRewardsTest, TheFirstNicknameChangeIsFreeAndTheNextDaysNeedsAnAdvert) {
    ASSERT_TRUE(Profile().RunNickName(Game().Now(), false));
    RunFrames(1);
    const std::string firstDate = Profile().nickName_Date;
    EXPECT_NE(firstDate, "");
    // The free change is used up and the day has not passed, so no advert is offered either.
    EXPECT_FALSE(Profile().RunNickName(Game().Now(), false));

    Service<WallClock>().SetLocalNow(Game().Now().AddDays(1));
    ASSERT_TRUE(Profile().RunNickName(Game().Now(), false));
    // The request alone must not change the date; only the finished advert below does.
    RunSeconds(1);
    EXPECT_EQ(Profile().nickName_Date, firstDate);
    WatchAdvert();
    EXPECT_NE(Profile().nickName_Date, firstDate);
}

TEST_F(AdRewardsTest, EachDailyRequestStartsItsOwnAdvertAndClosesOnlyItsOwnDay) {
    const DateTime now = Game().Now();
    const std::function<bool(bool isOnlyCheck)> requests[] = {
        [&](bool check) { return Profile().RunGachaTimeReward_Ads(now, check); },
        [&](bool check) { return Profile().RunGachaSpecialTimeReward_Ads(now, check); },
        [&](bool check) { return Profile().RunAdsTimeReward_Ads(5, now, check); },
        [&](bool check) { return Profile().RunAdsTimeReward_Ads(0, now, check); },
    };
    for (const auto& request : requests) {
        ASSERT_TRUE(request(true));
        ASSERT_TRUE(request(false));
        WatchAdvert();
        // Another advert is ready, so the refusal after this comes from the closed day and not
        // from a missing advert.
        ASSERT_TRUE(Game().isRewardReady());
        EXPECT_FALSE(request(false));
        Windows().CloseAll();
    }
}

TEST_F(AdRewardsTest, AStaminaAdvertIsOfferedOnlyWithRoomInThePoolAndARefillLeft) {
    const DateTime now = Game().Now();
    EXPECT_EQ(Profile().BuyStamina_Ads(1, now, true), StaminaPurchase::PoolFull);
    Profile().AddStamina(1, -1, now);
    EXPECT_EQ(Profile().BuyStamina_Ads(1, now, true), StaminaPurchase::Ok);
    // The pool still has room, so the answer can only come from the missing refill.
    Profile().SetStamina_AdsCount(1, 0);
    EXPECT_EQ(Profile().BuyStamina_Ads(1, now, false), StaminaPurchase::NoRefillLeft);
}

TEST_F(AdRewardsTest, AStaminaAdvertTradesARefillForAPointOfItsOwnPool) {
    const int refills = Profile().GetStaminaAdsCount(3, Game().Now());
    // Both pools are emptied, so a point that lands in the wrong one is noticed.
    for (const int pool : {1, 3}) Profile().AddStamina(pool, -Profile().GetStamina(pool, Game().Now()), Game().Now());
    ASSERT_EQ(Profile().BuyStamina_Ads(3, Game().Now(), false), StaminaPurchase::Ok);
    WatchAdvert();
    Game().Load();
    EXPECT_EQ(Profile().GetStamina(3), 1);
    EXPECT_EQ(Profile().GetStamina(1), 0);
    EXPECT_EQ(Profile().GetStamina_AdsCount(3), refills - 1);
    // No window lists goods for a stamina point.
    EXPECT_EQ(TextOf("Goods0"), "");
}

TEST_F(AdRewardsTest, TheScoreBonusRestartsTheMiniGame) {
    Grant(MINIGAME_SCOREBONUS);
    EXPECT_TRUE(Game().isMiniGameScoreBonus);
    EXPECT_TRUE(Game().IsLoading());
    EXPECT_EQ(Game().PlayInGameType, eInGameType::MINIGAME);
}

TEST_F(AdRewardsTest, AnAutomaticLadderMatchSpendsFromThePoolOfTheLastMode) {
    const int stamina = Profile().GetStamina(3, Game().Now());
    // The mode has to be set before the grant, because it decides which pool pays. The grant then
    // changes it to PVP, so afterwards it no longer shows the pool used.
    Game().PlayInGameType = eInGameType::PVP3;
    Grant(PVP_1000_AUTOMODE, 4);
    EXPECT_EQ(Service<LadderOpponent>().pvpInfo.rank, 70);
    EXPECT_EQ(Profile().GetStamina(3), stamina - 1);
    EXPECT_TRUE(Game().isAIMode);
    EXPECT_EQ(Game().PlayInGameType, eInGameType::PVP);
    // The option is the opponent's index in the ladder list and is kept as the stage index.
    EXPECT_EQ(Game().PlayStageIdx, 4);
}

TEST_F(AdRewardsTest, AnAutomaticLadderMatchWithoutItsOpponentGrantsNothing) {
    const int stamina = Profile().GetStamina(1, Game().Now());
    // The list has only five opponents. The missing one must be noticed before stamina is spent or
    // a match begins to load.
    Grant(PVP_1000_AUTOMODE, 100000);
    EXPECT_EQ(Profile().GetStamina(1), stamina);
    EXPECT_FALSE(Game().isAIMode);
    EXPECT_FALSE(Game().IsLoading());
}

TEST_F(AdRewardsTest, TheWinBonusPaysOnceAndItsSecondPairOnlyWithTheFirst) {
    int shown = 0;
    Game().WinBonusType = eMoneyType::GOLD;
    Game().WinBonusType2 = eMoneyType::GEM;
    Game().WinBonusAmount2 = 5;
    // With 0 gold the first round pays nothing and leaves the second pair waiting. The round with
    // 300 pays both pairs, and the last finds the second pair used up.
    for (const int gold : {0, 300, 0}) {
        Game().WinBonusAmount = gold;
        // Set again in each round because the grant empties the callback, whether it was called or
        // not.
        Game().OnWinBonus = [&] { ++shown; };
        Grant(WIN_BONUS);
        EXPECT_FALSE(Game().OnWinBonus);
        EXPECT_EQ(Profile().gem, shown * 5);
    }
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Profile().gold, 300);
    EXPECT_EQ(Game().WinBonusType2, eMoneyType::Max);
}

TEST_F(AdRewardsTest, ATimedAttendanceStepIsRecordedAndPaid) {
    const auto& row = DataManagerQD::GetTable<AttendanceTimeData>().At(2);
    Grant(ATTENDANCETIMEREWARD, 2);
    // Both balances started at zero, so the matching one holds exactly the row's value.
    EXPECT_EQ(row.MoneyType == eMoneyType::GEM ? Profile().gem : Profile().gold, row.Value);
    EXPECT_EQ(Profile().addedAttenTimeList.at(0).idx, 2);
    EXPECT_TRUE(IsOpen<MoneyInfoPopup>());
}

TEST_F(AdRewardsTest, ACostumeIsGrantedThoughTheLobbyIsGone) {
    const size_t owned = Profile().GetCostumeOwnedList(eCostumeMainPartsType::MAIN_HAIR, true).size();
    // No lobby window was opened in this test, so the reward has to work without one.
    ASSERT_TRUE(Profile().BuyShop_Costume(eCostumeMainPartsType::MAIN_HAIR, false));
    WatchAdvert();
    Game().Load();
    EXPECT_EQ(Profile().GetCostumeOwnedList(eCostumeMainPartsType::MAIN_HAIR, true).size(), owned + 1);
    EXPECT_NE(Profile().lastCostumeAdDate, "");
}

TEST_F(AdRewardsTest, TheAttendanceBonusRepeatsTodaysRewardOnceThoughItsWindowIsGone) {
    // At 22:30 the next day is 90 minutes away, which gives the countdown in the toast below, one
    // second later.
    Service<WallClock>().SetLocalNow(Game().Now().Date().AddHours(22.5));
    Profile().RunAttendance28(Game().Now(), false);
    const int worth = Profile().gold + Profile().gem;
    ASSERT_GT(worth, 0);
    // Only the first of these pays and doubles the reward. The second 28 is a repeat, calendar 7
    // has not been attended yet, and 5 pays nothing either.
    for (const int calendar : {28, 28, 7, 5}) Grant(ATTENDANCEONEMOREAD, calendar);
    EXPECT_EQ(Profile().gold + Profile().gem, 2 * worth);
    RunSeconds(kFadeSeconds);
    EXPECT_EQ(TextOf("ToastPopup"), "Available again in 01:29:59.");

    Profile().RunAttendance7(Game().Now(), false);
    Grant(ATTENDANCEONEMOREAD, 7);
    EXPECT_TRUE(Profile().isAttend7_Ad);
}

TEST_F(AdRewardsTest, ATicketSlotShowsItsGoodsAndThenWhatTheyDrew) {
    DataManager::Instance().meta_adsTimeRewardInfo[0] = MoneyInfo({eMoneyType::TICKET, 0}, 1);
    Grant(ADSTIMEREWARD_1);
    EXPECT_FALSE(IsOpen<GachaResultPopup>());
    // The draw result waits until the goods window is closed and the fade is over.
    Windows().Close<MoneyInfoPopup>();
    RunSeconds(kFadeSeconds);
    EXPECT_TRUE(IsOpen<GachaResultPopup>());
}

class EveryKindTest : public AdRewardsTest, public testing::WithParamInterface<int> {
protected:
    // Prepares what some kinds need before they can pay: room in stamina pool 3, an attended day
    // in the 7-day calendar and a pending win bonus. Without these the final check could not see a
    // change.
    EveryKindTest() {
        Profile().AddStamina(3, -1, Game().Now());
        Profile().RunAttendance7(Game().Now(), false);
        Game().WinBonusType = eMoneyType::GEM;
        Game().WinBonusAmount = 7;
    }

    bool Request() const {
        const auto kind = static_cast<eAdsRewardType>(GetParam());
        // One option suits the other kinds: 3 is a stamina pool and also a valid index in the
        // ladder list.
        return Game().ShowRewardAd(kind, kind == ATTENDANCEONEMOREAD ? 7 : 3);
    }

    // Everything that a grant can change, and not what the advert itself does.
    static std::string State() {
        // Calling this also resets the fields in the live profile. They change with any advert or
        // save and would look like a reward.
        Profile().total_ad_view_count = 0;
        Profile().total_ad_amount = 0;
        Profile().lastSaveTime.clear();
        // The score bonus is kept in the game and not in the profile, so it is added by hand.
        return Profile().Serialize() + (Game().isMiniGameScoreBonus ? "bonus" : "");
    }
};

TEST_P(EveryKindTest, IsGrantedOnlyForAWatchedAdvert) {
    const std::string before = State();
    ASSERT_TRUE(Request());
    RunSeconds(1);
    Tap("btnSkip");
    RunSeconds(kFadeSeconds);

    // The show now fails after the request was accepted, which must not count as watched.
    Set("adverts.fail_to_show", "true");
    ASSERT_TRUE(Request());
    RunFrames(3);
    Set("adverts.fail_to_show", "false");
    // Directly after the failure no new request is accepted. Time then runs on, and neither
    // earlier request may still pay out.
    ASSERT_FALSE(Request());
    WatchAdvert();
    EXPECT_EQ(State(), before);

    ASSERT_TRUE(Request());
    // Rewards arrive at different moments, so the state is polled until it changes or the advert's
    // time is over.
    EXPECT_TRUE(RunUntil([&] { return State() != before; }, kAdvertSeconds));
}

// Max itself is excluded. A kind added before it is tested without any change here, under its own
// name.
INSTANTIATE_TEST_SUITE_P(, EveryKindTest, testing::Range(0, ToInt(Max)),
                         [](const auto& kind) { return NameOf(static_cast<eAdsRewardType>(kind.param)); });

TEST_F(AdRewardsTest, NoKindOrAMissingOptionGrantsNothing) {
    for (const eAdsRewardType kind :
         {Max, PVP_STAMINA, PVP_1000_AUTOMODE, ATTENDANCETIMEREWARD, COSTUME, ATTENDANCEONEMOREAD}) {
        const std::string before = Profile().Serialize();
        Game().ShowRewardAd_Free(kind);
        RunFrames(2);
        EXPECT_EQ(Profile().Serialize(), before) << NameOf(kind);
        EXPECT_THAT(Windows().OpenWindows(), IsEmpty());
        EXPECT_FALSE(Game().IsLoading());
    }
}

}  // namespace
