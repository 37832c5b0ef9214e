/*
 * Runs an endless practice in which the opponent serves for one chosen action. Setup() starts the
 * first serve after a delay, and from then on each landing on the court starts Task_Serve(), which
 * pauses and calls ServeNext(). Block practice uses the charged serve and spike practice the
 * under-hand one. When the opponent's toss is reported, CallBackServe() has it run up and spike
 * its own ball. The member serveHuman marks a serve as taken, which keeps further bounces from
 * starting another.
 */
#include "match_ui/training/game_training.h"

#include "app/game_manager.h"
#include "app/resource_manager.h"
#include "app/sound_manager.h"
#include "data/data_manager.h"
#include "engine/render/camera.h"
#include "match/ball/ball.h"
#include "match/player/human.h"
#include "match/view/touch_effects.h"
#include "match_ui/practice/staging.h"
#include "match_ui/training/in_game_ui_training.h"
#include "ui/windows/ui_manager.h"

namespace InGame {

REGISTER_COMPONENT(Game_Training);

namespace {

using enum eHumanAction;

// Longer than the three one-second waits after which the window's intro shows its start banner.
constexpr float kFirstServeSeconds = 3.25f;
constexpr float kNextServeSeconds = 2;
constexpr float kUnderServeX = 18;
constexpr float kStandingSeconds = 0.1f;  // In place of the walk, for an opponent who is there already.
constexpr float kTrailFadeSeconds = 2;

}  // namespace

void Game_Training::Fields(FieldVisitor& field) {
    PracticeMode::Fields(field);
    field("enemy", enemy);
    field("blockingCameraPos", blockingCameraPos);
    field("spikeCameraPos", spikeCameraPos);
    field("enemyIdx", enemyIdx);
    field("serveDelay", serveDelay);
    field("bgm", bgm);
}

void Game_Training::Init() {
    // A number that is neither BLOCKING nor JUMP_SPIKE_ATK matches no practice: the camera stays
    // where it is and ServeNext() does nothing.
    trainingAction = static_cast<eHumanAction>(GameManager::Instance().PlayStageIdx);
    Setup();
}

void Game_Training::Setup() {
    playerIdx = CastFirstUnit(*player);
    DressInBaseLook(*enemy, enemyIdx);
    // The first row's attack and jump are used whatever enemyIdx is, since that index is passed
    // just for the look.
    const StageUnitData& stats = DataManagerQD::GetTable<StageUnitData>().At(0);
    enemy->atk = stats.Stat_atk;
    enemy->jmp = stats.Stat_jmp;

    UIManager::Instance().Open<InGameUI_Training>(UI::InGame);
    Setup_Camera();
    Tween::After(this, kFirstServeSeconds, [this] {
        // Until this is set, Task_Serve() returns at once, so a ball that lands early can't start
        // a serve ahead of the first one.
        isRunning = true;
        ServeNext();
    });
    SoundManager::Instance().PlayBGM(bgm);
    if (IsBlockPractice()) playEndInfo.play_category = "Practiceblock";
    if (IsSpikePractice()) playEndInfo.play_category = "Practicespike";
}

void Game_Training::Setup_Camera() const {
    Camera& camera = *Camera::Main();
    if (IsBlockPractice()) camera.Owner().SetPosition(blockingCameraPos);
    if (IsSpikePractice()) camera.Owner().SetPosition(spikeCameraPos);
    camera.halfHeight = FitToScreenWidth(camera.halfHeight);
}

// Keeps the player from leaving the screen on the left: with the edge at -20, an x of -23 becomes
// -20.
void Game_Training::OnFrame() { player->SetLocalX(std::max(player->LocalPosition().x, ScreenLeftX())); }

// ---- The serve loop

void Game_Training::ServeNext() {
    if (IsBlockPractice()) ServeSpike();
    if (IsSpikePractice()) ServeUnder();
}

void Game_Training::ServeUnder() {
    enemy->isRightDirection = false;
    WalkToServe(kUnderServeX, SERVE_UNDER);
}

void Game_Training::ServeSpike() {
    enemy->isRightDirection = true;
    // The wait and the serve are added to the sequence that WalkToServe() returns, so the charge
    // time counts from the moment SERVE_CHARGE is queued.
    WalkToServe(serveEndLinePosX, SERVE_CHARGE).Wait(enemy->serveMaxChargeTime).Call([this] {
        enemy->AddStackAction(SERVE);
    });
}

Tween Game_Training::WalkToServe(float x, eHumanAction serve) {
    ball().ClearTrails();
    // Trails left from the last rally go at once here, without the fade of EndTrails(). The
    // exchange empties the slot, so it doesn't keep pointing at a destroyed object.
    for (Ref<Object>* slot : {&_fxTrail, &_fxTrail_Def}) {
        if (Object* trail = std::exchange(*slot, nullptr)) trail->Destroy();
    }
    serveHuman = enemy;

    const float distance = std::abs(enemy->LocalPosition().x - x);
    if (distance > 0) enemy->AddStackAction(MOVE, {x});
    // From x 12 to 18 at speed 10 the walk takes 0.6 seconds. With no distance to cover, no MOVE
    // is queued and the short standing time is used.
    return Tween::Sequence(this)
        .Wait(distance > 0 ? distance / enemy->moveSpd() : kStandingSeconds)
        .Call([this, x] {
            enemy->AddStackAction(MOVE_STOP);
            // The walk is timed and may stop slightly off the spot, so the position is set
            // exactly.
            enemy->Owner().SetLocalPosition({x, 0});
        })
        .Wait(serveDelay)
        .Call([this, serve] {
            isServeHandBall = true;
            enemy->AddStackAction(serve);
        });
}

void Game_Training::OnServeTossed(Human& server) {
    if (&server != player) CallBackServe();
}

// The opponent runs under its own toss, jumps and spikes.
void Game_Training::CallBackServe() {
    const Interception meeting = Intercept(*enemy);
    const float runSeconds = std::abs(meeting.x - enemy->LocalPosition().x) / enemy->moveSpd();
    // A late ball doesn't cancel the play as it does in the tutorial. With 1 second left, a rise
    // of 0.4 and a run of 0.8, the sum is -0.2, so the wait becomes 0 and the run starts at once.
    Tween::Sequence(this)
        .Wait(std::max(0.0f, meeting.secondsLeft - (meeting.riseSeconds + runSeconds)))
        .Call([this] { enemy->AddStackAction(MOVE, {-kRunTargetX}); })
        .Wait(runSeconds)
        .Call([this] {
            enemy->AddStackAction(MOVE_STOP);
            enemy->AddStackAction(JUMP);
        })
        .Wait(meeting.riseSeconds)
        .Call([this] {
            // The ball is brought to the hand, so the spike connects even when the run started
            // late.
            PutBallAtHand(*enemy);
            enemy->AddStackAction(JUMP_SPIKE_ATK);
        });
}

// The server is named before the wait, so that the ball's later bounces start nothing.
Routine Game_Training::Task_Serve() {
    if (!isRunning || serveHuman) co_return;
    serveHuman = enemy;
    co_await Seconds(kNextServeSeconds);
    ServeNext();
}

// ---- Contacts

void Game_Training::OnCollisionBall_Human(Human& human, const HumanContact& contact) {
    if (human.playingActionDic.ContainsAny({JUMP_SPIKE_ATK, BLOCKING})) ++playEndInfo.score;
    Touch(human, *ballList.at(contact.ballIdx));
    OnCollionBall_Human_Fx(human);
    PlayTouchSounds(human, SlideSound::Silent);
}

void Game_Training::OnCollisionBall_Court(const CourtContact& /*contact*/) {
    ShowLanding();
    StartRoutine(Task_Serve());
}

Object* Game_Training::ShowEffect(const std::string& name, Object& parent, float seconds) {
    // An effect that can't be loaded gives null, so callers must check the result. With seconds at
    // 0 or less the clone isn't timed, and its removal is left to the caller.
    const Ref<Object> original = ResourceManager::Instance().LoadInGameFx(name);
    if (!original) return nullptr;
    Object* effect = original->Clone(&parent);
    if (seconds > 0) DestroyAfter(*effect, seconds);
    return effect;
}

// They stay behind and fade.
void Game_Training::EndTrails() {
    for (Ref<Object>* slot : {&_fxTrail, &_fxTrail_Def}) {
        Object* trail = std::exchange(*slot, nullptr);
        if (!trail) continue;
        StopEmitting(*trail);
        // Moved under the mode with its world place kept, so it no longer follows its old parent
        // while it fades.
        trail->SetParent(&Owner(), Keep::World);
        DestroyAfter(*trail, kTrailFadeSeconds);
    }
}

}  // namespace InGame
