/*
 * Runs the match object's life cycle: Init sets up the teams, opens the interface and starts the
 * opening, and OnStep then keeps the rally going. Steps pause while a task is listed in `_task` or
 * once the score is decided. OnFrame runs apart from this, so a league match watches its
 * connection during those pauses too.
 */
#include "match/game_3vs3.h"

#include "ai/ai_context.h"
#include "app/game_manager.h"
#include "app/time.h"
#include "engine/io/http.h"
#include "engine/tween/tween.h"
#include "match/player/human.h"
#include "ui/popups/popup_util.h"

namespace InGame {

REGISTER_COMPONENT(Game_3vs3);

namespace {

constexpr float kOfflineLimitSeconds = 30;
constexpr float kLeaveAfterSeconds = 2;

void LeaveSeries() {
    GameManager::Instance().MatchInfo = nullptr;
    GameManager::Instance().SceneLoad(eLoadingType::INGAME_TO_MAINLOBBY);
}

}  // namespace

// Fields dereferences the context without a check, so it has to exist from construction on.
Game_3vs3::Game_3vs3() : ai_context(std::make_unique<AI_Context>()) {}

// Defined here because the header only forward-declares AI_Context, and unique_ptr needs the
// complete type to delete it.
Game_3vs3::~Game_3vs3() = default;

void Game_3vs3::Init() {
    Setup();
    OpenInterface();
    if (GameType() != eInGameType::TUTORIAL_AUTO) StartListed(kOpeningTask, Opening());
}

void Game_3vs3::OnDisable() {
    UnLoad_Pool();
    _task.clear();
}

void Game_3vs3::OnStep() {
    if (IsDecided() || IsBetweenRallies()) return;

    if (ballCount > 0) {
        for (Human* human : leftTeam) human->UpdateSkillGuagePerSec();
        for (Human* human : rightTeam) human->UpdateSkillGuagePerSec();
    }
    ai_context->Update();
    WatchRestingBall();
}

void Game_3vs3::OnFrame() {
    // Once `_isExit` is set the watch ends; otherwise later frames could repeat the toast and
    // schedule the exit again.
    if (GameType() == eInGameType::USERMATCH && !_isExit) WatchLeagueNetwork();
}

// A league match is given up after half a minute offline, or when the app comes back from the background.
void Game_3vs3::WatchLeagueNetwork() {
    GameManager& manager = GameManager::Instance();
    // One reachable frame resets the count: after 29 seconds offline and a moment online, the full
    // 30 start over.
    _networkShortTime = Service<Http>().IsReachable() ? 0 : _networkShortTime + Time::deltaTime();
    if (_networkShortTime < kOfflineLimitSeconds && !manager.isKickLobby) return;

    PopupUtil::Toast("UI_NetWork_Error");
    Tween::After(this, kLeaveAfterSeconds, LeaveSeries);
    _isExit = true;
    // The flag lives in the manager and outlasts this match, so it is cleared here, or the next
    // league match would be left at once.
    manager.isKickLobby = false;
}

eInGameType Game_3vs3::GameType() { return GameManager::Instance().PlayInGameType; }

void Game_3vs3::Fields(FieldVisitor& field) {
    GameTemplate_VsMode::Fields(field);
    field("ai_context", *ai_context);
    field("positions", positions);
    field("positions_serve", positions_serve);
    field("positions_strategy", positions_strategy);
    field("pObj_Fx_BallDropPoint", pObj_Fx_BallDropPoint);
}

}  // namespace InGame
