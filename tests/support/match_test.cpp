/*
 * Loads a match and stages its parts by hand, for tests that need a certain touch, flight or
 * point. LoadMatch picks an opponent, loads the scene and records touches and points; StartMatch
 * goes on to the first serve. From there OpenRally sets the state of a rally, Throw places the
 * ball, Touch plays a contact at the ball's place, and Land brings the ball down and waits for the
 * point. AwaitServe must follow before the next rally.
 */
#include "support/match_test.h"

#include "ai/behaviour_tree_component.h"
#include "engine/scene/scenes.h"
#include "match/setup/ladder_opponent.h"
#include "profile/match_info.h"
#include "profile/user_info.h"

using namespace InGame;

namespace {

constexpr int kSeriesRounds = 3;

}  // namespace

MatchTest::MatchTest() { Game().localInfo.SetControll(LocalInfo::kControllAi); }

PvpInfo MatchTest::Rival() {
    PvpInfo rival;
    rival.name = "Rival";
    // One full team for each round, built from the user's own units in turn. The status values
    // rise with n, so no two rival units are equal in them.
    for (int n = 0; n < kSeriesRounds * kPositionCount; ++n) {
        UserUnitInfo& unit = *Profile().GetTeamUnitInfo().at(n % kPositionCount);
        rival.unitInfos.push_back({.unitIdx = unit.idx,
                                   .grade = eGrade::A,
                                   .costume = unit.cosBaseInfo().GetCostume_IdxList(),
                                   .status = std::vector(kStatusCount, kRivalStat + n),
                                   .rate = std::vector(kAiRateCount, 0.5f)});
    }
    return rival;
}

void MatchTest::ChooseOpponent(eInGameType type, int stageIdx) {
    // An opponent that the test has already set is kept; the same holds for the series below.
    if (PvpInfo& challenged = Service<LadderOpponent>().pvpInfo;
        type == eInGameType::PVP && challenged.unitInfos.empty()) {
        challenged = Rival();
        challenged.rank = 40;
    }
    if ((type == eInGameType::USERMATCH || type == eInGameType::PVP3) && !Game().MatchInfo) {
        Profile().multiTeam.assign(kSeriesRounds, Profile().GetTeamIdx());
        Profile().matchTeams.assign(kSeriesRounds, Profile().GetTeamIdx());
        Game().MatchInfo = std::make_shared<MatchInfo>(MatchInfo{
            .otherPvpInfo = Rival(),
            .round = stageIdx,
            .roundMax = kSeriesRounds,
            .results = std::vector(kSeriesRounds, MatchInfo::kNotPlayed),
        });
    }
}

void MatchTest::LoadMatch(eInGameType type, int stageIdx, Players players) {
    ChooseOpponent(type, stageIdx);
    Game().PlayInGameType = type;
    Game().PlayStageIdx = stageIdx;
    const Future<> loaded = Service<Scenes>().Load("GameScene");
    RunFrames(2);
    // Two frames are given to the load before its result is taken.
    loaded.Get();
    Windows().SetTouchBlock(false);  // As the end of a scene change does.

    // Emptied before listening, so a second load in one test starts with empty records.
    touches.clear();
    points.clear();
    Match().onTouch.Add(&Match(), [this](Human&, eTouchKind kind) { touches.push_back(kind); });
    Match().onPoint.Add(&Match(), [this](eScoringType type) { points.push_back(type); });
    if (players == Players::WithAi) return;
    // Without the root of their behaviour tree, the players do nothing of their own accord and
    // stay where a test puts them.
    for (const Human* human : Match().Everyone()) human->Get<BehaviourTreeComponent>()->BehaviourTree().root.reset();
}

void MatchTest::StartMatch(eInGameType type, int stageIdx, Players players) {
    LoadMatch(type, stageIdx, players);
    if (Service<Scenes>().Find("SpikeGuidePopup")) {
        // The guide covers the match when it is shown, and it gets a second to open before its
        // button is tapped.
        RunSeconds(1);
        Tap("SpikeGuidePopup/btnClose");
    }
    AwaitServe();
}

void MatchTest::AwaitServe() {
    EXPECT_TRUE(PlayUntil([] { return !Match().isOpening() && !Match().isScoreCheck(); }));
    RunFrames(3);
}

bool MatchTest::PlayUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the time limit, so one that already holds returns true
    // without running a frame.
    for (float played = 0; !condition(); played += frameSeconds) {
        if (played > seconds) return false;
        RunFrames(1, frameSeconds);
    }
    return true;
}

void MatchTest::OpenRally(Human& toucher, int touchCount) {
    Game_3vs3& match = Match();
    // With neither a server nor a ball in the serving hand, the next touch counts as one within a
    // rally.
    match.serveHuman = nullptr;
    match.isServeHandBall = false;
    match.lastTouchHuman = &toucher;
    match.lastTouchHumanActions = {};
    match.isLeftBall = toucher.isLeftTeam;
    match.ballCount = touchCount;
    // High above the toucher's own side, the ball stays out of reach until the test throws it
    // where it is needed.
    Throw({-10 * toucher.TowardsNet(), 200}, {});
}

void MatchTest::Throw(Vec2 from, Vec2 velocity) {
    Ball().SetLayer(true);
    Ball().isUpBall = false;
    Ball().rb->SetKinematic(false);
    Ball().rb->Teleport(from);
    Ball().rb->SetVelocity(velocity);
    // Spin from an earlier flight would otherwise carry over into this one.
    Ball().rb->SetAngularVelocity(0);
}

void MatchTest::Touch(Human& human, eHumanAction action, bool isHardBlock) {
    human.playingActionDic.Clear();
    // The given action is the only one playing while the match handles the contact, and it is
    // cleared afterwards so that it does not leak into the next touch.
    human.playingActionDic.Set(action, {});
    Match().OnCollisionBall_Human(human, {.isHardBlock = isHardBlock, .point = Ball().Owner().Position()});
    human.playingActionDic.Clear();
}

void MatchTest::Land(float x) {
    // From 0.6 up at a speed of 6 downwards, the ball is down in about 0.1 s, well within the
    // second allowed.
    Throw({x, 0.6f}, {0, -6});
    EXPECT_TRUE(PlayUntil([] { return Match().isScoreCheck(); }, 1));
}

void MatchTest::WinPoint(bool isLeft) {
    OpenRally(*Match().TeamOf(isLeft).at(0));
    // The winners touched the ball last and it lands in the other half, at 15 for the left team
    // and -15 for the right.
    Land(isLeft ? 15 : -15);
    AwaitServe();
}
