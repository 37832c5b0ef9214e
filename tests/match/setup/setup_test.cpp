/*
 * Sets up matches of several game types and checks what the setup made of the static tables, the
 * profile and the opponent's snapshot: teams, stats, costumes, titles, starting scores and the
 * fields reported to analytics. The parameterized test also plays one serve to its point in each
 * listed type. The other tests first change a table or the profile and then load or start the
 * match, and this order matters, because a change is only expected to show in a match set up after
 * it.
 */
#include <gmock/gmock.h>

#include "data/data_manager.h"
#include "data/gstring.h"
#include "match/costume/costume.h"
#include "match/player/human_collider_controller.h"
#include "profile/match_info.h"
#include "profile/user_info.h"
#include "services/analytics/analytics_event_manager.h"
#include "support/match_test.h"
#include "support/recorded_analytics.h"

namespace {

using namespace InGame;
using enum ePositionType;

template <class Row>
const Row& RowAt(int position) {
    return DataManagerQD::GetTable<Row>().At(position);
}

const Costume& CostumeOf(const Human& human) { return *human.Owner().GetInChildren<Costume>(); }

// idx counts from zero, while the numbers in the titles count from one: idx 2 gives "Stage 1-3".
// The expected stage is idx + 1 for the first four types listed below and idx itself for PVP,
// USERMATCH and PVP3.
struct GameType {
    eInGameType type;
    int idx;
    const char* title;
    const char* category;
    int stage;
};

// GoogleTest finds this by argument-dependent lookup and names the parameter with it in its
// messages.
void PrintTo(const GameType& game, std::ostream* out) { *out << NameOf(game.type); }

class GameTypeTest : public MatchTest, public testing::WithParamInterface<GameType> {};

INSTANTIATE_TEST_SUITE_P(Every, GameTypeTest,
                         testing::Values(GameType{eInGameType::STAGE, 2, "Stage 1-3", "Stage", 3},
                                         GameType{eInGameType::CHALLENGE, 1, "Challenge 2", "Challenge", 2},
                                         GameType{eInGameType::MIRROR, 1, "Mirror Mode", "Mirror", 2},
                                         GameType{eInGameType::PRACTICE, 7, "Training", "Practice", 8},
                                         GameType{eInGameType::PVP, 2, "PvP", "Pvp", 2},
                                         GameType{eInGameType::USERMATCH, 1, "Round2", "UserMatch", 1},
                                         GameType{eInGameType::PVP3, 2, "Round3", "Pvp3", 2}));

TEST_P(GameTypeTest, SetsUpServesAndScores) {
    StartMatch(GetParam().type, GetParam().idx);
    EXPECT_EQ(Match().title, GetParam().title);
    EXPECT_EQ(Match().playEndInfo.play_category, GetParam().category);
    EXPECT_EQ(Match().playEndInfo.stage, GetParam().stage);
    EXPECT_EQ(Match().Everyone().size(), 6U);
    for (const Human* human : Match().Everyone()) {
        EXPECT_GT(human->atk, 0);
        EXPECT_TRUE(CostumeOf(*human).CurCosInfo);
    }

    // This is read before the serve, because the point and the next serve may change it. An ace
    // keeps the serve on the side that had it.
    const bool leftServes = Match().isLeftBall;
    Match().serveHuman->AddStackAction(eHumanAction::SERVE_UNDER);
    ASSERT_TRUE(PlayUntil([] { return Match().isScoreCheck(); }));
    AwaitServe();
    EXPECT_THAT(points, testing::ElementsAre(eScoringType::serve_ace));
    EXPECT_EQ(Match().serveHuman, leftServes ? &Left() : &Right());
}

class SetupTest : public MatchTest {
protected:
    // Tables are replaced as a whole, so the rows are copied, the first one is changed and the
    // copy is put in place; the other rows keep their values. An empty table makes at(0) throw.
    template <class Row, class Change>
    static void ChangeFirstRow(Change change) {
        const Table<Row>& table = DataManagerQD::GetTable<Row>();
        std::vector<Row> rows(table.begin(), table.end());
        change(rows.at(0));
        UseTable(std::move(rows));
    }
};

TEST_F(SetupTest, TheFirstTutorialHasNoOpeningAndServesAgainAfterEachPoint) {
    LoadMatch(eInGameType::TUTORIAL_AUTO, 9);
    EXPECT_FALSE(Match().isOpening());
    EXPECT_EQ(Match().rightTeamName, GString::Get(RowAt<StageData>(0).Team_name));
    EXPECT_EQ(Match().playEndInfo.play_category, "");

    // One more point would reach the end score, yet the tutorial is expected to go on to another
    // serve.
    Match().score = Match().endScore - 1;
    OpenRally(Left());
    Land(15);
    AwaitServe();
    EXPECT_TRUE(Match().isServe());
}

TEST_F(SetupTest, AStageGivesScoresOpponentsAndBonuses) {
    ChangeFirstRow<StageData>([](StageData& row) {
        row.Score_player = 1, row.Score_enemy = 2, row.Score_End = 7, row.Stat_Team_2 = 40, row.Map = 3;
    });
    Game().PlayStageReward = true;
    LoadMatch(eInGameType::STAGE);

    // The score of 3 is the row's 1 plus 2 for the stage reward; the opponents start with the
    // row's 2 unchanged.
    EXPECT_EQ(std::tuple(Match().score, Match().score2, Match().endScore), std::tuple(3, 2, 7));
    const StageUnitData& setter = RowAt<StageUnitData>(RowAt<StageData>(0).Team_2);
    EXPECT_EQ(Right(S).jmp, setter.Stat_jmp + 40);
    EXPECT_EQ(CostumeOf(Right(S)).UnitIdx, setter.CostumeSet);
    // The maximum is looked up with the jump stat that already includes the 40 of the team bonus.
    EXPECT_EQ(Match().hp2(), DataManager::Instance().StatJumpTeamHpMaxData(Right(S).jmp));
    EXPECT_EQ(Right(MB).colliderController->blockingHandCollider->radius,
              DataManager::Instance().BlockingColliderData(Right(MB).def).handRadius);
    EXPECT_FALSE(Right().IsSkillData());
    EXPECT_TRUE(Match().Owner().FindBelow("Map03")->Active());
}

TEST_F(SetupTest, ASeriesRoundFieldsThatRoundsTeamsEvenWithOddSnapshots) {
    LoadMatch(eInGameType::USERMATCH, 1);
    EXPECT_EQ(Right(MB).def, kRivalStat + 4);
    EXPECT_EQ(Right(MB).grade, eGrade::A);
    EXPECT_EQ(Match().rightTeamName, "Rival");

    PvpUnitInfo& spiker = Game().MatchInfo->otherPvpInfo.unitInfos.at(3);
    // These values lie far outside normal stats. The match must still start, with the jump power
    // taken from the first row of its table.
    spiker.status = {-5, 1000000, -5, 1000000};
    spiker.costume.resize(3);
    const int otherSpiker = DataManagerQD::GetTable<UnitData>()
                                .FindIf([](const UnitData& unit) { return unit.PositionType == WS && unit.idx > 5; })
                                ->idx;
    Profile().GetUnitInfo(otherSpiker)->SetGrade(eGrade::SS);
    // The first index is the round, matching the 1 passed to StartMatch, and the second is the
    // spiker's slot.
    Profile().matchTeams.at(1).at(0) = otherSpiker;
    StartMatch(eInGameType::USERMATCH, 1);

    EXPECT_EQ(Left().idx, otherSpiker);
    EXPECT_EQ(Left().atk, Profile().GetTeamUnitStatus(WS, eStatusType::ATK, true, 1));
    EXPECT_EQ(Right().jumpPow(), RowAt<StatJumpData>(0).JumpPow);
    EXPECT_EQ(CostumeOf(Right()).CurCosInfo, Profile().GetUnitInfo(spiker.unitIdx)->cosBaseInfo());
}

TEST_F(SetupTest, ShortTeamsKeepTheirOwnStatsAndRotateOverWhoIsThere) {
    // A unit of -1 leaves right without a spiker, and left loses its middle blocker below, so four
    // of six players remain.
    ChangeFirstRow<ChallengeData>([](ChallengeData& row) { row.Team_0 = -1; });
    Profile().GetTeamUnitInfo().at(ToInt(S))->SetStat(eStatusType::ATK, 333);
    Profile().team.at(ToInt(MB)) = UserInfo::kNoUnit;
    StartMatch(eInGameType::CHALLENGE);

    EXPECT_EQ(Match().Everyone().size(), 4U);
    EXPECT_FALSE(Match().Owner().Find("RightWS")->Active());
    EXPECT_GE(Left(S).atk, 333);
    std::vector<Human*> servers;
    for (int turn = 0; turn < 3; ++turn) {
        Match().Serve(true);
        Match().Serve(false);
        servers.push_back(Match().serveHuman);
    }
    EXPECT_NE(servers[0], servers[1]);
    // Two players are left on each side, so the third turn comes back to the first server.
    EXPECT_EQ(servers[0], servers[2]);
}

TEST_F(SetupTest, TheHpMaximumIsAtLeastOne) {
    UseTable<JumpTeamHPmaxData>({});
    LoadMatch();
    EXPECT_EQ(Match().hpMax(), 1);
    EXPECT_EQ(Match().hp(), 1);
}

TEST_F(SetupTest, QuittingReportsADrawWithTheStagesReplayMark) {
    ChangeFirstRow<StageData>([](StageData& row) {
        row.Reward_type_first = eMoneyType::GEM, row.Reward_count_first = 30;
        row.Reward_type = eMoneyType::GOLD, row.Reward_count = 70;
    });
    LoadMatch(eInGameType::STAGE);
    EXPECT_EQ(Match().playEndInfo.replay, "N");
    EXPECT_EQ(Match().playEndInfo.get_gem, 30);

    // Once the stage counts as cleared, the repeat reward of 70 gold replaces the first reward of
    // 30 gems.
    Profile().ClearStageStar(0, 1, true);
    LoadMatch(eInGameType::STAGE);
    EXPECT_EQ(Match().playEndInfo.get_gold, 70);
    const std::string playId = Match().playUID;
    EXPECT_EQ(AnalyticsEventManager::Instance().u_play_id, playId);

    // The recorder is put in after loading and before Quit, which is what sends the event expected
    // below.
    auto& analytics = Engine::Get().Provide<AnalyticsService>(std::make_unique<RecordedAnalytics>());
    Match().score = 4;
    Engine::Get().Quit();
    EXPECT_THAT(analytics.Take(),
                testing::Contains("playend|Playend|" + playId + "|Stage|Draw|#1|#2|Y|#4|#0|#0|#0|Auto"));
}

}  // namespace
