/*
 * Covers the hub from which the ladders and the daily challenge are entered: what bars the way in,
 * which dots show, and when the lobby opens the hub by itself. Tests set up the profile, network
 * or clock first and then reopen the window, so that it starts from that state. The last test goes
 * through whole scene changes instead.
 */
#include "engine/core/text_format.h"
#include "ladder/pvp/ladder_test.h"
#include "lobby/account/login_popup.h"
#include "lobby/competition/challenge_popup.h"
#include "lobby/competition/challenge_rank_popup.h"

namespace {

class HubTest : public LadderTest {
protected:
    // Closes every window first, so that a test which changes the state several times gets a new
    // window each time.
    template <class Window>
    void Reopen() {
        Windows().CloseAll();
        Windows().Open<Window>();
        RunSeconds(kFadeSeconds);
    }
};

TEST_F(HubTest, TheLaddersOpenWithTheEleventhStageAndTheirDotsGoOnEntering) {
    // Nine cleared stages are one too few: the ladders open when ten are cleared and the player
    // stands at the eleventh.
    Profile().stage.assign(9, 1);
    Reopen<ChallengeRankPopup>();
    Press("btnRank");
    EXPECT_TRUE(Shows("Lock1") && Shows("Lock3"));
    EXPECT_FALSE(IsOpen<PvpPopup>() || Shows("imgReddotPvpEnter") || Shows("imgReddotPvp3Enter"));

    Unlock();
    Reopen<ChallengeRankPopup>();
    Press("btnRank3");
    EXPECT_EQ(Game().PlayInGameType, eInGameType::PVP3);
    Back();
    // Entering one ladder puts out only its own dot; the other ladder has not been visited yet.
    EXPECT_TRUE(Shows("imgReddotPvpEnter") && !Shows("imgReddotPvp3Enter"));
}

TEST_F(HubTest, OnlyAReadableNewerMinimumVersionAsksForAnUpdate) {
    // An empty or unreadable minimum lets the player in, as an older one does. Only 99.0 brings up
    // the message in place of the ladder.
    const std::pair<const char*, bool> cases[] = {{"1.0.0", true}, {"", true}, {"soon", true}, {"99.0", false}};
    for (const auto& [minimum, opens] : cases) {
        Network().pvp_aos_targetversion = minimum;
        Reopen<ChallengeRankPopup>();
        Press("btnRank");
        EXPECT_EQ(IsOpen<PvpPopup>(), opens) << minimum;
        EXPECT_EQ(Shows("CommonPopup"), !opens) << minimum;
    }
}

TEST_F(HubTest, TheLadderNeedsANetworkAndThenALogin) {
    Network().isLogin = false;
    Reopen<ChallengeRankPopup>();
    // The player is logged out as well at this point, yet the toast is about the network, so that
    // check comes before the login.
    Service<Http>().OverrideReachability(false);
    Tap("btnRank");
    EXPECT_EQ(TakeToast(), Text("UI_NetWork_Error"));

    Service<Http>().OverrideReachability(true);
    Press("btnRank");
    EXPECT_TRUE(IsOpen<LoginPopup>() && !IsOpen<PvpPopup>());
    Press("btnLogin");
    // The ladder opens by itself after the login, without another press on btnRank.
    EXPECT_TRUE(RunUntil([] { return IsOpen<PvpPopup>(); }));
}

TEST_F(HubTest, TheChallengeResetsByTheDevicesDayAndKeepsTheHotHourItOpenedIn) {
    WallClock& clock = Service<WallClock>();
    clock.SetLocalNow(DateTime(2031, 3, 9, 23, 59, 0));
    Profile().challenge = UserInfo::kChallengeLevels;
    Reopen<ChallengePopup>();
    EXPECT_TRUE(Shows("lblChallengeNotify") && Shows("Level5/imgCheck") && Shows("pnlHottimeOff"));
    EXPECT_FALSE(Shows("btnStart"));

    // The local date has turned, so the finished challenge is back at its first level. 13:59 is
    // the last minute of the hot hour.
    clock.SetLocalNow(DateTime(2031, 3, 10, 13, 59, 0));
    Reopen<ChallengePopup>();
    EXPECT_TRUE(Shows("Level1/btnStart") && Shows("Level2/imgNeedClear") && Shows("pnlHottimeOn"));

    // The clock now stands at 14:01, past the hot hour, but the window opened within it and keeps
    // the higher reward up to the start of the match.
    MoveClock(120);
    Profile().challenge = 1;
    Windows().Refresh();
    // Levels count from zero in the code, so Level2 has index 1 both for its reward and for
    // PlayStageIdx.
    EXPECT_EQ(TextOf("Level2/lblReward"), FormatNumber(UserInfo::GetChallengeRewrad(1, true).GetMoneyValue(), "N0"));
    Tap("Level2/btnStart");
    EXPECT_EQ(Game().PlayStageIdx, 1);
    EXPECT_TRUE(Game().ChallengeStageHotTime);
}

TEST_F(HubTest, TheLobbyReopensTheHubAfterEveryCompetitiveMatch) {
    using enum eInGameType;
    // Max stands for no mode. Either the mode just played or the one before it is enough to reopen
    // the hub.
    const std::tuple<eInGameType, eInGameType, bool> cases[] = {{STAGE, Max, false},    {PVP, Max, true},
                                                                {USERMATCH, Max, true}, {Max, PVP3, true},
                                                                {Max, USERMATCH, true}, {CHALLENGE, Max, true}};
    for (const auto& [played, previous, reopens] : cases) {
        Game().PlayInGameType = played;
        Game().PrevInGameType = previous;
        ChangeScene(eLoadingType::INGAME_TO_MAINLOBBY);
        EXPECT_EQ(IsOpen<ChallengeRankPopup>(), reopens) << NameOf(played) << NameOf(previous);
        EXPECT_EQ(IsOpen<ChallengePopup>(), played == CHALLENGE);
        // The earlier mode is cleared once the lobby has used it; otherwise the hub would open
        // again after a later stage.
        EXPECT_EQ(Game().PrevInGameType, Max);
    }
}

}  // namespace
