/*
 * Runs the search for an opponent from the match button to a started series or a failure, and
 * checks what the player pays for it. StartSearch() fills the teams and presses the button, and
 * SearchEnds() waits until Game().MatchInfo is set or the search window is gone. A second player
 * is played by the Rival functions, which hand requests to the server's handler without a second
 * game. Whether the rival sits down before or after StartSearch() decides if the tested player is
 * the guest or the host.
 */
#include <set>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/core/json.h"
#include "engine/io/resources.h"
#include "ladder/league/league_test.h"
#include "online/protocol/server_api.h"

namespace {

using Form = std::vector<std::pair<std::string, std::string>>;

class SearchTest : public LeagueTest {
protected:
    // With the free entry used, so that a payment shows in the energy.
    void StartSearch(int type = 3) {
        // A series of `type` rounds needs that many teams. Today's date marks the free entry as
        // used, and the window is opened only if it is closed, so loops can search again from the
        // same one.
        FillTeams(Profile().matchTeams, type);
        Profile().lastUserMatch3vs3Date = UtcNow().ToString();
        if (!IsOpen<UserMatchPopup>()) OpenLineup(type);
        Tap("_btnMatch");
    }
    // In steps that leave a server on another thread its time.
    bool SearchEnds(float seconds = 10) {
        // True means an end of either kind, a match or a closed search window, so callers must
        // still look at MatchInfo. False means that the time ran out first.
        return RunUntil(
            [this] {
                // Game time runs in steps that cost hardly any real time, so without this sleep it
                // could run out before the other thread has answered.
                if (isOverHttps) usleep(2000);
                return Game().MatchInfo || !IsOpen<UserMatchingPopup>();
            },
            seconds);
    }
    // The energy still at 5 shows that nothing was paid, and the match button must be pressable
    // again. The fade comes first because the closing window could still cover the button.
    void ExpectNothingBegan(const std::string& toast) {
        EXPECT_FALSE(Game().MatchInfo);
        EXPECT_EQ(Profile().userMatch3vs3Energy, 5);
        EXPECT_EQ(TakeToast(), toast);
        RunSeconds(kFadeSeconds);
        EXPECT_NO_THROW(drive::PressablePointOf("_btnMatch"));
    }

    // ---- Another player, who talks to the server's handler directly

    Json Rival(const std::string& path, Form form = {}) {
        // Adds the identity gathered so far: the game code alone at login, then the user token,
        // and finally the connection.
        form.insert(form.end(), rival.begin(), rival.end());
        return ParseJson(Server().Handle({path, form}).body);
    }
    // Answers the room.
    Json RivalTakesASeat() {
        // Starting over drops the token and connection of an earlier visit, which lets a test seat
        // the rival repeatedly.
        rival = {{"game_code", ServerApi::gameCode}};
        // The proof is computed from the server's own time, so the request does not depend on
        // another clock.
        const int64_t now = std::stoll(Server().Handle({"ts"}).body);
        const Json account = Rival("user/v2/info", {{"auth_code", ServerApi::ClientProof(now)},
                                                    {"platform", "google"},
                                                    {"user_id", "rival"},
                                                    {"user_nation", "br"}});
        rival.emplace_back("user_token", account["user_data"]["user_token"]);
        rival.emplace_back("connection", Rival("room/connect")["connection"].dump());
        // Uses the player's own match rank and three rounds, the same kind of room that
        // StartSearch() looks for by default.
        const Json room = {{"rank", NameOf(Profile().MatchRank())}, {"type", "3"}};
        return Rival("room/create", {{"properties", room.dump()}, {"max_players", "2"}})["room"];
    }
    void RivalPublishes(const Json& properties) { Rival("room/publish", {{"properties", properties.dump()}}); }
    static PvpInfo RivalsTeams() {
        // The rival borrows the player's roster, which gives a playable snapshot under another
        // name. As a side effect the player's own league teams are refilled.
        FillTeams(Profile().matchTeams, 3);
        PvpInfo teams = Profile().GetUserMatchPvpInfo();
        teams.name = "Rival";
        return teams;
    }

    Form rival;
    bool isOverHttps = false;
};

class SearchThroughBothDoorsTest : public SearchTest, public testing::WithParamInterface<std::string> {
protected:
    // The base constructors have already prepared the game by this point. After the change to
    // HTTPS the remote values and the owned units are therefore set up once more.
    SearchThroughBothDoorsTest() {
        isOverHttps = GetParam() == "Https";
        if (!isOverHttps) return;
        UseHttps();
        Prepare();
    }
};
THROUGH_BOTH_DOORS(SearchThroughBothDoorsTest);

TEST_P(SearchThroughBothDoorsTest, AGuestReadsTheHostsTeamsAndLeavesItsOwn) {
    // The rival sits down and publishes first, so the player finds a room and comes as the guest.
    RivalTakesASeat();
    RivalPublishes({{"pvpInfo", RivalsTeams().Serialize()}});
    StartSearch();
    ASSERT_TRUE(SearchEnds());
    ASSERT_TRUE(Game().MatchInfo);
    EXPECT_EQ(Game().MatchInfo->otherPvpInfo, RivalsTeams());
    EXPECT_EQ(Saved()->userMatch3vs3Energy, 4);
    EXPECT_EQ(TakeToast(), Text("UI_MatchingOwner") + "\n<sprite name=UserMatchGoods/0> -1");

    // The rival polls from its seat and must find the player's nickname, rank and teams there,
    // which shows that the guest publishes too.
    const Json published = Rival("room/poll", {{"seen", "1"}})["changes"].at(0);
    EXPECT_EQ(published["nickname"], Network().NickName());
    EXPECT_EQ(published["properties"],
              (Json{{"rank", ToInt(Profile().MatchRank())}, {"pvpInfo", Game().MatchInfo->myPvpInfo.Serialize()}}));
}

TEST_F(SearchTest, TheFreeDailyEntryIsTakenWithoutACostLine) {
    // StartSearch() is not used here, since it would mark the free entry as used. The energy stays
    // at 5 and the date is now set.
    FillTeams(Profile().matchTeams, 3);
    OpenLineup(3);
    Tap("_btnMatch");
    ASSERT_TRUE(SearchEnds());
    ASSERT_TRUE(Game().MatchInfo);
    EXPECT_EQ(Saved()->userMatch3vs3Energy, 5);
    EXPECT_TRUE(Saved()->lastUserMatch3vs3Date);
    EXPECT_EQ(TakeToast(), Text("UI_MatchingOwner"));
}

TEST_F(SearchTest, AHostWaitsOutAGuestWhoLeavesAndPlaysTheNext) {
    StartSearch();
    RunSeconds(1);
    // The one other occupant is the player, who has become the host by waiting.
    EXPECT_EQ(RivalTakesASeat()["others"].size(), 1u);
    Rival("room/disconnect");
    RunSeconds(1);
    RivalTakesASeat();
    // The second rival leaves right after publishing; the teams it left behind are enough for a
    // match.
    RivalPublishes({{"pvpInfo", RivalsTeams().Serialize()}});
    Rival("room/disconnect");
    ASSERT_TRUE(SearchEnds());
    ASSERT_TRUE(Game().MatchInfo);
    EXPECT_EQ(Game().MatchInfo->otherPvpInfo.name, "Rival");
}

TEST_F(SearchTest, APlayerAloneMeetsAComputerOfTheRoomsGradeAndPaysWithATicket) {
    Profile().userMatch9vs9Ticket = 2;
    StartSearch(9);
    // The computer does not step in during the first 2.5 seconds, which leaves time for a human
    // guest.
    EXPECT_FALSE(SearchEnds(2.5f));
    ASSERT_TRUE(SearchEnds());
    ASSERT_TRUE(Game().MatchInfo);
    // Nine teams of three units.
    EXPECT_EQ(Game().MatchInfo->otherPvpInfo.unitInfos.size(), 27u);
    EXPECT_EQ(Saved()->userMatch9vs9Ticket, 1);
    EXPECT_THAT(TakeToast(), HasSubstr("UserMatchGoods/3> -1"));
    PressBack();
    EXPECT_TRUE(IsOpen<UserMatchingPopup>());
}

TEST_F(SearchTest, EveryComputerClubCanPlayNineRoundsWithinItsGrade) {
    const Json baked = ParseJson(Service<Resources>().Read("Server/LeagueOpponents.json"));
    ASSERT_EQ(baked.size(), size_t{kGradeCount});
    for (const Json& grade : baked) {
        for (const Json& club : grade["clubs"]) {
            // Parsed as nine rounds, the longest series, so a club that passes has enough units
            // for it.
            const std::optional<PvpInfo> teams = PvpInfo::Parse(club.dump(), 9);
            ASSERT_TRUE(teams);
            std::set<int> seen;
            for (int slot = 0; const PvpUnitInfo& member : teams->unitInfos) {
                UserUnitInfo unit;
                unit.Mapped(member);
                // Slots repeat the order of positions team by team: with three positions, slot 4
                // gives 4 % 3 = 1, the middle unit of the second team.
                EXPECT_EQ(ToInt(unit.positionType()), slot++ % kPositionCount);
                EXPECT_LE(ToInt(unit.grade), grade["rank"]);
                EXPECT_EQ(member.power, unit.power());
                // insert() reports false for a unit that the club has already fielded, so a club
                // may not use one twice.
                EXPECT_TRUE(seen.insert(unit.idx).second);
            }
        }
    }
}

TEST_F(SearchTest, ACancelInAnyStateEndsSilentlyAndFreesTheSeat) {
    // Cancelling after 0, 1, 2 and more frames meets the search at different steps. Turns 0 to 14
    // use the back key and the last one the button.
    for (int frames = 0; frames < 16; ++frames) {
        SCOPED_TRACE(frames);
        StartSearch();
        RunFrames(frames);
        frames == 15 ? Tap("_btnCancel") : Windows().BackkeyAction();
        ASSERT_TRUE(SearchEnds(0.1f));
        ExpectNothingBegan("");
        // An occupant here would be the player, still holding a seat after the cancel. The rival
        // then leaves too, so that the next turn starts without it.
        EXPECT_THAT(RivalTakesASeat()["others"], IsEmpty());
        Rival("room/disconnect");
    }
}

TEST_F(SearchTest, ACancelAfterTheSnapshotHasArrivedStillStartsTheSeries) {
    RivalTakesASeat();
    RivalPublishes({{"pvpInfo", RivalsTeams().Serialize()}});
    StartSearch();
    // Long enough for the rival's teams to arrive, yet too short for the series to begin. A cancel
    // in this gap comes too late, and the entry is paid.
    RunSeconds(0.25f);
    ASSERT_FALSE(Game().MatchInfo);
    PressBack();
    RunFrames(2);
    EXPECT_TRUE(Game().MatchInfo);
    EXPECT_EQ(Profile().userMatch3vs3Energy, 4);
}

TEST_F(SearchTest, AnOpponentWithoutAPlayableSnapshotFailsTheSearchUnpaid) {
    PvpInfo tooFew = RivalsTeams();
    // Leaves eight units where three teams need nine.
    tooFew.unitInfos.pop_back();
    PvpInfo unknownUnit = RivalsTeams();
    unknownUnit.unitInfos[4].unitIdx = 9999;
    // In order: no teams at all, a string that is cut off, a number, null, a unit short, and an
    // unknown unit.
    for (const Json& properties :
         {Json{{"rank", 0}}, Json{{"pvpInfo", "{"}}, Json{{"pvpInfo", 7}}, Json{{"pvpInfo", nullptr}},
          Json{{"pvpInfo", tooFew.Serialize()}}, Json{{"pvpInfo", unknownUnit.Serialize()}}}) {
        SCOPED_TRACE(properties.dump().substr(0, 40));
        RivalTakesASeat();
        RivalPublishes(properties);
        StartSearch();
        ASSERT_TRUE(SearchEnds(2));
        ExpectNothingBegan(Text("UI_MatchingFailed"));
    }
}

TEST_F(SearchTest, AServerThatRefusesOrGarblesAnyStepFailsTheSearchUnpaid) {
    // A negative result_code is a refusal. The bodies with code 1 claim success but lack a field
    // or hold one of the wrong type, such as a number for `others`.
    const std::pair<const char*, const char*> faults[] = {
        {"room/connect", "<html>"},
        {"room/connect", R"({"result_code":1})"},
        {"room/join", R"({"result_code":-4})"},
        {"room/create", R"({"result_code":1,"room":{"others":3}})"},
        {"room/publish", R"({"result_code":-9})"},
        {"room/poll", R"({"result_code":-4})"},
        {"room/poll", R"({"result_code":1,"changes":[{}]})"},
    };
    for (const auto& [path, body] : faults) {
        SCOPED_TRACE(std::string(path) + body);
        AnswerJson(path, body);
        StartSearch();
        ASSERT_TRUE(SearchEnds(1));
        ExpectNothingBegan(Text("UI_MatchingFailed"));
    }
}

TEST_F(SearchTest, ASilentServerIsWaitedForUntilItReturnsOrTheSearchTimesOut) {
    for (const char* path : {"room/join", "room/create", "room/publish", "room/poll"}) {
        SCOPED_TRACE(path);
        Answer(path, {.status = 503});
        StartSearch();
        // The search must still be open after 598 seconds and end within the next 4, which places
        // its time limit near 600.
        RunSeconds(598, 0.25f);
        ASSERT_TRUE(IsOpen<UserMatchingPopup>());
        ASSERT_TRUE(SearchEnds(4));
        ExpectNothingBegan(Text("UI_MatchingFailed"));
    }

    StartSearch();
    RunSeconds(3);
    // The search survives three seconds of failures and goes on once the server answers.
    AnswerNormally();
    ASSERT_TRUE(SearchEnds());
    EXPECT_TRUE(Game().MatchInfo);
}

TEST_F(SearchTest, ALostNetworkFailsTheSearchButAServerLostOnLeavingDoesNot) {
    StartSearch();
    RunSeconds(1);
    // An unreachable network ends the search within a second, unlike the 503 answers, which it
    // waits out.
    Service<Http>().OverrideReachability(false);
    ASSERT_TRUE(SearchEnds(1));
    ExpectNothingBegan(Text("UI_MatchingFailed"));

    Service<Http>().OverrideReachability(true);
    // The room is left when the opponent is already settled, so a failure there must not cost the
    // player the match.
    Answer("room/leave", {.status = 503});
    StartSearch();
    ASSERT_TRUE(SearchEnds());
    EXPECT_TRUE(Game().MatchInfo);
}

}  // namespace
