// A fixture that plays the real match scene, with all its windows.
#pragma once

#include "app/time.h"
#include "drive/sight.h"
#include "match_ui/hud/in_game_ui.h"
#include "profile/user_info.h"
#include "support/match_test.h"
#include "support/recorded_analytics.h"

class MatchUiTest : public MatchTest {
protected:
    // Late enough to be without the spike guide.
    static constexpr int kStage = 5;
    static constexpr float kHudFadeSeconds = 0.6f;

    static InGame::Human& Own() { return *Match().leftTeam.front(); }
    static InGame::InGameUI& Hud() { return *Windows().GetOpened<InGame::InGameUI>(); }
    static bool Shows(std::string_view name) { return drive::IsPresent(name); }

    // Enters the match as a player does and runs up to the first serve, with the HUD faded in.
    void Start(const PlayRequest& request, int controlMode = LocalInfo::kControllAuto);
    void FinishSceneChange();
    // Lets the next point make that score.
    void ScorePoint(int left, int right, bool isLeftScore);
    // Ends the match with that score, and waits until the result can be pressed.
    void End(int left, int right);

    // One parameter of each event of that name since the last call.
    std::vector<std::string> TakeEvents(std::string_view name, std::string_view parameter);

    RecordedAnalytics& analytics = Engine::Get().Provide<AnalyticsService>(std::make_unique<RecordedAnalytics>());
};
