#include "match_ui/match_ui_test.h"

#include "app/scenes/loading_scene.h"
#include "match/ball/ball.h"

void MatchUiTest::Start(const PlayRequest& request, int controlMode) {
    Game().localInfo.SetControll(controlMode);
    Game().SceneLoad(eLoadingType::MAINLOBBY_TO_INGAME, request);
    FinishSceneChange();
    if (Shows("SpikeGuidePopup")) Tap("SpikeGuidePopup/btnClose");
    ASSERT_TRUE(RunUntil([] { return !Match().isOpening(); }));
    RunSeconds(kHudFadeSeconds);
}

void MatchUiTest::FinishSceneChange() {
    ASSERT_TRUE(Game().IsLoading());
    ASSERT_TRUE(RunUntil([] { return !Game().IsLoading() && !Game().CurLoadingScene && Windows().Loading->ChildCount() == 0; }));
}

void MatchUiTest::ScorePoint(int left, int right, bool isLeftScore) {
    InGame::Game_3vs3& match = Match();
    match.score = left - (isLeftScore ? 1 : 0);
    match.score2 = right - (isLeftScore ? 0 : 1);
    match.serveHuman = nullptr;
    match.isServeHandBall = false;
    match.lastTouchHuman = match.TeamOf(isLeftScore).front();
    const Vec2 landing{isLeftScore ? 9.0f : -9.0f, 0.3f};
    match.ball().SetLayer(true);
    match.ball().Owner().SetPosition(landing);
    match.OnCollisionBall_Court({.point = landing});
}

void MatchUiTest::End(int left, int right) {
    Match().endScore = std::max(left, right);
    ScorePoint(left, right, left > right);
    ASSERT_TRUE(RunUntil([] { return !Match().isScoreCheck(); }));
    RunSeconds(1);
}

std::vector<std::string> MatchUiTest::TakeEvents(std::string_view name, std::string_view parameter) {
    std::vector<std::string> values;
    for (const RecordedAnalytics::Event& event : std::exchange(analytics.events, {})) {
        if (event.name == name) values.push_back(event.Text(parameter));
    }
    return values;
}
