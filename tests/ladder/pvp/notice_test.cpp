/*
 * Tests the lobby's banner, which tells a player about the ladder: an invitation, a rank lost to
 * another player, or a made-up attack. OpenBanner() makes a notice due and waits for the check and
 * the slide. What appears depends on the rank the server reports and on the one last noted in the
 * profile, so the order of claims, saves and openings decides the outcome.
 */
#include "ladder/pvp/ladder_test.h"
#include "ladder/pvp/pvp_network_popup.h"
#include "lobby/competition/challenge_rank_popup.h"
#include "ui/popups/popup_util.h"

namespace {

constexpr float kSlideSeconds = 0.6f;

class NoticeTest : public LadderTest {
protected:
    // As a new visit to the lobby does, with a notice due.
    void OpenBanner() {
        Windows().CloseAll();
        // Sets the waiting time to its full length, so that the check comes at once and not after
        // a whole cycle.
        Game().pvpNoticeTime = Game().pvpNoticeCycle;
        Windows().Open<PvpNetworkPopup>();
        RunFrames(2);
        Settle();
        RunSeconds(kSlideSeconds);
    }
    static bool ShowsAny() { return Shows("real") || Shows("fake") || Shows("enter"); }

    // Another player's game, on the same server. The first game then starts again as it was.
    void AsAnotherPlayer(const std::function<void()>& play) {
        // Holds what makes the first player: a key that is not listed here does not survive
        // DeleteAll().
        std::map<std::string, std::string> device;
        for (const char* key : {"StandIn_DeviceId", "AccontID", "Platform", "UUID", "UserToken", "NickName",
                                UserDataController::kPreferencesKey}) {
            device[key] = Stored().GetString(key);
        }
        Stored().DeleteAll();
        Restart();
        play();
        for (const auto& [key, value] : device) Stored().SetString(key, value);
        Restart();
    }
};

TEST_F(NoticeTest, APlayerWithoutARankIsInvitedOnlyOnceTheLadderIsOpenAndNothingElseIs) {
    // One stage short of opening the ladders.
    Profile().stage.assign(9, 1);
    TakePaths();
    OpenBanner();
    // The message keeps the banner quiet even after the ladders open; it has to be closed before
    // the check is made.
    PopupUtil::Notify("Busy");
    Unlock();
    RunSeconds(1);
    EXPECT_THAT(TakePaths(), IsEmpty());

    Back();
    RunSeconds(1);
    Press("btnNoticeEnter");
    EXPECT_TRUE(IsOpen<ChallengeRankPopup>());
    Back();
    // The invitation returns about 600 seconds after the last one, and not yet after 590.
    RunSeconds(590, 0.25f);
    EXPECT_FALSE(ShowsAny());
    RunSeconds(10, 0.25f);
    EXPECT_TRUE(Shows("enter"));
}

TEST_F(NoticeTest, AFirstRankIsOnlyNotedAndAKeptOneBringsAMadeUpAttack) {
    ClaimRank(700);
    OpenBanner();
    EXPECT_FALSE(ShowsAny());
    // With no earlier rank to compare, the first check just stores 700. The second finds it
    // unchanged and invents an attack.
    EXPECT_EQ(Saved()->pvpRank, 700);

    OpenBanner();
    EXPECT_EQ(TextOf("lblRankFake"), "700");
    std::vector<std::string> pursuers;
    // An entry with nothing but a rank still yields a name, so the attacker can be looked up among
    // the four places below the player.
    for (int rank = 701; rank <= 704; ++rank) pursuers.push_back(LeaderBoardUserInfo{.rank = rank}.GetPvpInfo().name);
    EXPECT_THAT(pursuers, testing::Contains(TextOf("lblNameFake")));
    Press("btnThis");
    EXPECT_FALSE(ShowsAny());
}

TEST_F(NoticeTest, TheLoserOfARankOnASharedServerLearnsWhoTookIt) {
    UseHttps();
    Unlock();
    ClaimRank(700);
    // Noting the rank beforehand makes the next check a comparison and not a first sight. The save
    // carries it through the restarts.
    Profile().pvpRank = 700;
    Game().Save();
    std::string taker;
    AsAnotherPlayer([&] {
        taker = Network().NickName();
        // The second player needs a rank to trade: taking 700 pushes the first player down to 745,
        // a fall of 45.
        ClaimRank(745);
        ClaimRank(700);
    });
    // With equal names the check of the banner's text would prove nothing.
    ASSERT_NE(Network().NickName(), taker);

    OpenBanner();
    EXPECT_EQ(TextOf("lblNameReal"), taker);
    EXPECT_EQ(TextOf("lblRankReal"), "745");
    EXPECT_EQ(TextOf("lblRankDown"), "45");
    EXPECT_EQ(Saved()->pvpRank, 745);

    // This time no rank is given in exchange, so the banner has no numbers to show. The following
    // check finds a player without a rank and invites again.
    Server().TakeRank(LeaderBoard::kLadder, Network().UUID(), "Usurper");
    OpenBanner();
    EXPECT_EQ(TextOf("lblNameReal"), "Usurper");
    EXPECT_TRUE(Shows("rankOut") && !Shows("lblRankReal") && !Shows("lblRankDown"));

    OpenBanner();
    EXPECT_TRUE(Shows("enter"));
}

TEST_F(NoticeTest, AFailedCheckIsMadeAgainAndAGarbledOneSilencesTheBanner) {
    const struct {
        // A refusal is tried again once the server answers normally. A success whose rank is a
        // word instead of a number ends the checks.
        const char* answer;
        bool isMadeAgain;
    } cases[] = {{R"({"result_code":-9})", true}, {R"({"result_code":1,"rank_info":{"rank":"first"}})", false}};
    for (const auto& [body, isMadeAgain] : cases) {
        AnswerJson("leaderboard/v2/get", body);
        Windows().CloseAll();
        Game().pvpNoticeTime = Game().pvpNoticeCycle;
        Windows().Open<PvpNetworkPopup>();
        RunSeconds(1);
        EXPECT_FALSE(ShowsAny());
        AnswerNormally();
        RunSeconds(1);
        EXPECT_EQ(Shows("enter"), isMadeAgain) << body;
    }
    // One warning for both cases together.
    EXPECT_EQ(warnings.size(), 1u);
}

}  // namespace
