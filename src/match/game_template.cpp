/*
 * Holds the work that match modes share: finding players, predicting where the ball falls, and
 * reporting how a play ended. Questions about the fall go to the first trajectory, which needs to
 * know a height beforehand, so OnCreate registers the common ones ahead of play. Creation also
 * issues a play id, which destruction releases if it is still the current one. When the app quits
 * during a match, OnAppQuit completes the end record itself and sends it.
 */
#include "match/game_template.h"

#include "app/game_manager.h"
#include "app/time.h"
#include "match/ball/ball.h"
#include "match/ball/trajectory.h"
#include "match/game_3vs3.h"
#include "match/player/human.h"
#include "match/view/stadium.h"
#include "match_ui/controls/human_auto_controller.h"
#include "services/analytics/analytics_event_manager.h"

namespace InGame {

void GameTemplate::OnCreate() {
    startTime = static_cast<int>(Time::time());

    AnalyticsEventManager& analytics = AnalyticsEventManager::Instance();
    analytics.GenerateUID(EVENTLOG_UIDTYPE::PLAY_ID);
    playUID = analytics.u_play_id;

    // Asking for a height registers it with the prediction.
    for (const float height : {receivePosY, tossPosY, netPosY, kHighBallHeight, kCourtHeight}) GetBallDrop(height);
}

void GameTemplate::OnDestroy() {
    // The next match may have issued its own id already.
    AnalyticsEventManager* analytics = AnalyticsEventManager::Existing();
    if (analytics && analytics->u_play_id == playUID) analytics->ReleaseUID(EVENTLOG_UIDTYPE::PLAY_ID);
}

void GameTemplate::OnAppQuit() {
    GameManager& manager = GameManager::Instance();
    if (manager.PlayInGameType == eInGameType::TUTORIAL_AUTO || manager.PlayInGameType == eInGameType::TUTORIAL) return;

    // Quitting is recorded as a draw without rewards, whatever the score. Fields not set here keep
    // their earlier values, and a play_category that is still empty makes the final call send
    // nothing.
    playEndInfo.get_gold = 0;
    playEndInfo.get_gem = 0;
    playEndInfo.play_result = "Draw";
    playEndInfo.playtime = PlayedSeconds();
    // Null when the running mode is not a 3vs3 match; the recorded score then stays as it was.
    if (const Game_3vs3* match = manager.game_3vs3()) playEndInfo.score = match->score;
    Analytics_PlayEndEvent();
}

// Builds a new list on each call, so a caller may change the teams while looping over it, but must
// call again to see the change.
GameTemplate::Team GameTemplate::Everyone() const {
    Team everyone = leftTeam;
    everyone.insert(everyone.end(), rightTeam.begin(), rightTeam.end());
    return everyone;
}

Human* GameTemplate::PlayerAt(bool isLeft, ePositionType position) const {
    for (Human* human : TeamOf(isLeft)) {
        if (human->ePositionType == position) return human;
    }
    return nullptr;
}

float GameTemplate::GetBallDrop(float height) const { return trajectory().GetBallDrop(height).x; }

BallDrop GameTemplate::GetBall_Court() const { return trajectory().GetBallDrop(kCourtHeight); }

bool GameTemplate::IsBallLeftTeam() const {
    const float crossing = GetBallDrop_Net();
    return crossing == 0 ? ball().rb->Velocity().x > 0 : crossing < 0;
}

// startTime has already lost its fraction, so the result can run ahead of the time really passed
// by less than a second: created at 10.7 and asked at 15.2, it gives 5.
int GameTemplate::PlayedSeconds() const { return static_cast<int>(Time::time() - static_cast<float>(startTime)); }

void GameTemplate::Analytics_PlayEndEvent() const {
    if (playEndInfo.play_category.empty()) return;

    AnalyticsEventManager& analytics = AnalyticsEventManager::Instance();
    // The id is the manager's current one, not playUID, so the event has to go out before that id
    // is released or replaced by the next match.
    const AnalyticsParameters parameters{
        {"tag", "Playend"},
        {"u_play_id", analytics.u_play_id},
        {"play_category", playEndInfo.play_category},
        {"play_result", playEndInfo.play_result},
        {"stage", playEndInfo.stage},
        {"category_best_stage", playEndInfo.category_best_stage},
        {"replay", playEndInfo.replay},
        {"score", playEndInfo.score},
        {"get_gold", playEndInfo.get_gold},
        {"get_gem", playEndInfo.get_gem},
        {"playtime", playEndInfo.playtime},
        {"control_type", playEndInfo.control_type},
    };
    analytics.LogEvent("playend", parameters);
}

// Covers the teams, balls, predictors and court measures. State that arises during play, such as
// player, startTime, playEndInfo and playUID, is not visited.
void GameTemplate::Fields(FieldVisitor& field) {
    field("leftTeam", leftTeam);
    field("rightTeam", rightTeam);
    field.Optional("playerAutoController", playerAutoController);
    field("ballList", ballList);
    field("trajectoryList", trajectoryList);
    field.Optional("stadium", stadium);
    field("netPosX", netPosX);
    field("blockingPosX", blockingPosX);
    field("netSpikePosX", netSpikePosX);
    field("attackLineInsidePosX", attackLineInsidePosX);
    field("attackLinePosX", attackLinePosX);
    field("courtEndLinePosX", courtEndLinePosX);
    field("serveStartLinePosX", serveStartLinePosX);
    field("serveEndLinePosX", serveEndLinePosX);
    field("endLinePosX", endLinePosX);
    field("receivePosY", receivePosY);
    field("tossPosY", tossPosY);
    field("netPosY", netPosY);
    field("humanGravity", humanGravity);
}

}  // namespace InGame
