/*
 * Carries out the fixture's shared steps: entering a match, waiting for a scene change, scoring
 * and reading analytics. The assertions in these helpers return only from the helper, so the
 * calling test goes on.
 */
#include "match_ui/match_ui_test.h"

#include "app/scenes/loading_scene.h"

void MatchUiTest::Start(const PlayRequest& request, int controlMode) {
    Game().localInfo.SetControll(controlMode);
    Game().SceneLoad(eLoadingType::MAINLOBBY_TO_INGAME, request);
    FinishSceneChange();
    if (Shows("SpikeGuidePopup")) Tap("SpikeGuidePopup/btnClose");
    ASSERT_TRUE(RunUntil([] { return !Match().isOpening(); }));
    RunSeconds(kHudFadeSeconds);
}

void MatchUiTest::FinishSceneChange() {
    // Loading must already have begun when this is called.
    ASSERT_TRUE(Game().IsLoading());
    ASSERT_TRUE(RunUntil(
        [] { return !Game().IsLoading() && !Game().CurLoadingScene && Windows().Loading->ChildCount() == 0; }));
}

void MatchUiTest::ScorePoint(int left, int right, bool isLeftScore) {
    // Sets the scorer one short and lands the ball on the other side: for (1, 0, true) both scores
    // start at 0 and the ball comes down at x 15.
    Match().score = left - (isLeftScore ? 1 : 0);
    Match().score2 = right - (isLeftScore ? 0 : 1);
    OpenRally(*Match().TeamOf(isLeftScore).front());
    Land(isLeftScore ? 15 : -15);
}

void MatchUiTest::End(int left, int right) {
    // The goal must be in place before the deciding point falls.
    Match().endScore = std::max(left, right);
    ScorePoint(left, right, left > right);
    ASSERT_TRUE(RunUntil([] { return !Match().isScoreCheck(); }));
    RunSeconds(1);
}

std::vector<std::string> MatchUiTest::TakeEvents(std::string_view name, std::string_view parameter) {
    std::vector<std::string> values;
    // Empties the whole record, including events of other names.
    for (const RecordedAnalytics::Event& event : std::exchange(analytics.events, {})) {
        if (event.name == name) values.push_back(event.Text(parameter));
    }
    return values;
}
