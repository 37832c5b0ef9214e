/*
 * Runs a skill shot as one tween sequence whose steps call Cast and then Release, between a
 * darkening and a lightening built by AppendDarkness. Release starts two routines that go on
 * beside the sequence: the flash, counted in unscaled time, and the flight, counted in game time.
 * CanPlay, GetTrajectoryDuration and PlayTrajectory all find their flight through WithFlightRow,
 * so they agree on which flights exist.
 */
#include "match/skill/human_skill.h"

#include "app/game_manager.h"
#include "app/resource_manager.h"
#include "app/sound_manager.h"
#include "app/time.h"
#include "data/data_manager_qd.h"
#include "engine/render/alpha_group.h"
#include "engine/render/sprite_view.h"
#include "engine/scene/scenes.h"
#include "engine/skeleton/skeleton_view.h"
#include "engine/tween/tween.h"
#include "match/ball/ball.h"
#include "match/flight/flight_plans.h"
#include "match/game_3vs3.h"
#include "match/player/human.h"
#include "match/view/ball_y_mover.h"

namespace InGame {

REGISTER_COMPONENT(Human_Skill);

namespace {

constexpr std::string_view kBackdropTag = "Skill_BackGround";
constexpr std::string_view kCourtTag = "Skill_Court";
constexpr std::string_view kHudTag = "Skill_CanvasUI";
constexpr float kCastingSeconds = 1;

GameTemplate& Game() { return *GameManager::Instance().game(); }

void PlaySound(std::string_view name) { SoundManager::Instance().PlaySFX(name); }

// An unknown type name becomes Max, for which WithFlightRow answers false, so it is treated just
// like a missing row.
eTrajectory TrajectoryOf(const SkillData& skill) {
    return EnumNamed<eTrajectory>(skill.TrajectoryType).value_or(eTrajectory::Max);
}

// Calls `use` with that row of the flight table of that type. False when there is none.
template <class Use>
bool WithFlightRow(eTrajectory trajectory, int idx, Use use) {
    // Each table has its own row type, so `use` has to compile for every one of them. It is not
    // called for a missing row, and whatever the caller set beforehand then stands.
    const auto visit = [&](const auto& table) {
        if (table.Has(idx)) use(table.At(idx));
        return table.Has(idx);
    };
    switch (trajectory) {
        case eTrajectory::BEZIER: return visit(DataManagerQD::GetTable<BezierTrajectoryData>());
        case eTrajectory::SPLINE: return visit(DataManagerQD::GetTable<SplineTrajectoryData>());
        case eTrajectory::LINEAR: return visit(DataManagerQD::GetTable<LinearTrajectoryData>());
        case eTrajectory::WALTZ: return visit(DataManagerQD::GetTable<WaltzTrajectoryData>());
        case eTrajectory::Max: break;
    }
    return false;
}

template <class T>
Ref<T> Tagged(std::string_view tag) {
    const Ref<Object> object = Service<Scenes>().FindWithTag(tag);
    return object ? object->Get<T>() : nullptr;
}

void FadeCourt(float alpha, float seconds) {
    for (const Ref<Object>& court : Service<Scenes>().FindAllWithTag(kCourtTag)) {
        for (const Ref<SpriteView>& sprite : court->GetAllInChildren<SpriteView>()) {
            // These fades run outside the staging sequence and need their own Unscaled, because
            // the match's time scale is set to pause while the court goes dark.
            Tween::Fade(*sprite, alpha, seconds).Unscaled();
        }
    }
}

// Tells the AI whether there is a ball to dig and to block.
void AlertDefence() {
    // Modes other than three against three have no flags to update, and neither has a match in
    // which nobody touched the ball yet.
    Game_3vs3* match = GameManager::Instance().game_3vs3();
    if (!match || !match->lastTouchHuman) return;

    match->UpdateReceiveFlags(*match->lastTouchHuman);
}

}  // namespace

void Human_Skill::Fields(FieldVisitor& field) {
    field("human", human);
    easings.Fields(field);
}

bool Human_Skill::CanPlay(const SkillData& skillData) {
    // The empty callback is enough, as only the answer whether the row exists matters.
    if (WithFlightRow(TrajectoryOf(skillData), skillData.TrajectoryIdx, [](const auto& /*row*/) {})) return true;
    Log::Warning("Skill {} has no flight {} {}", skillData.idx, skillData.TrajectoryType, skillData.TrajectoryIdx);
    return false;
}

float Human_Skill::GetTrajectoryDuration(eTrajectory trajectory, int idx) {
    float duration = 0;
    WithFlightRow(trajectory, idx, [&](const auto& row) { duration = row.Duration; });
    return duration;
}

void Human_Skill::Play() {
    if (isPlaying) return;
    isPlaying = true;
    // The ball must carry a skill by now. The steps below hold a reference to this row, so they
    // stay with it even if the ball is given another skill, and the row must outlive the sequence.
    const SkillData& skill = *Game().ball().skillData;
    // Looked up anew for each staging. Either may be null, in which case AppendDarkness leaves out
    // its fade.
    _srBackGround = Tagged<SpriteView>(kBackdropTag);
    _canUI = Tagged<AlphaGroup>(kHudTag);

    const Tween staging = Tween::Sequence(this).Unscaled();
    staging.Call([&skill] {
        Time::SetTimeScale(eTimeScaleType::PauseIngame);
        PlaySound(skill.BlockOutSfxName);
    });
    AppendDarkness(staging, 1, skill.BlockOutDuration);
    // With a charge of 1 second, an emission of 0.5 and a flight of 0.8, the ball leaves 1.5
    // seconds after full darkness and the light starts to return 0.8 seconds later. The last wait
    // is fixed when the sequence is built, so an early touch does not shorten it.
    staging.Call([this, &skill] { Cast(skill); })
        .Wait(skill.ChargeDuration)
        .Call([&skill] { PlaySound(skill.EmissionSfxName); })
        .Wait(skill.EmissionDuration)
        .Call([this, &skill] { Release(skill); })
        .Wait(GetTrajectoryDuration(TrajectoryOf(skill), skill.TrajectoryIdx));
    AppendDarkness(staging, 0, skill.FlashDuration);
    // Until this last step, further calls to Play return at once.
    staging.Call([this] { isPlaying = false; });
}

// The wait holds the sequence for the whole fade even when backdrop and HUD are missing, and the
// fades join it to run side by side. Darkness 1 takes court and HUD to alpha 0 and the backdrop to
// alpha 1; darkness 0 does the reverse. The court's sprites are searched when the step runs, not
// when it is appended.
void Human_Skill::AppendDarkness(const Tween& staging, float darkness, float seconds) const {
    staging.Wait(seconds).JoinCall([=] { FadeCourt(1 - darkness, seconds); });
    if (_srBackGround) staging.Join(Tween::Fade(*_srBackGround, darkness, seconds));
    if (_canUI) staging.Join(Tween::Fade(*_canUI, 1 - darkness, seconds));
}

void Human_Skill::Cast(const SkillData& skill) {
    const Ref<Object> effect =
        ResourceManager::Instance().ShowInGameFx(skill.CastingFxName, Game().Owner(), kCastingSeconds);
    if (effect) effect->SetPosition(VisualPosition(Game().ball()));
    PlaySound(skill.ChargeSfxName);
}

// The flash, the flight and the return of game time start in the same call. Fly advances by the
// scaled delta time, so it relies on the default scale being restored here.
void Human_Skill::Release(const SkillData& skill) {
    StartRoutine(RoutineFlash(skill.FlashDuration));
    PlaySound(skill.FlashSfxName);
    PlayTrajectory(TrajectoryOf(skill), skill.TrajectoryIdx);
    Time::SetTimeScale(eTimeScaleType::Default);
    if (Game_3vs3* match = GameManager::Instance().game_3vs3()) match->Fx_FreeTrailOfSkillData(skill);
}

Routine Human_Skill::RoutineFlash(float duration) {
    const std::vector<Ref<SkeletonView>> figures = Service<Scenes>().FindAll<SkeletonView>();
    const auto fill = [&figures](float amount) {
        for (const Ref<SkeletonView>& figure : figures) {
            // The list is gathered once, while a figure may disappear during the flash, so each
            // reference is tested on every frame.
            if (figure) figure->SetWhiteFill(amount);
        }
    };
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::unscaledDeltaTime();
        // Fades from white to normal: 0.1 seconds into a flash of 0.5 the fill is 0.8. A duration
        // of 0 never enters the loop, so nothing is divided by it.
        fill(Clamp01(1 - elapsed / duration));
        co_await NextFrame();
    }
    fill(0);
}

// Plans the flight from the ball's present position and attacking side. Without such a row nothing
// starts and Reflect keeps its value.
void Human_Skill::PlayTrajectory(eTrajectory trajectory, int idx) {
    Ball& ball = Game().ball();
    WithFlightRow(trajectory, idx, [&](const auto& row) {
        StartRoutine(Fly(PlanFlight(row, {ball.rb->Position(), ball.isLeftTeamATK}, easings)));
        ball.Reflect = {row.ReflectOffsetX, row.ReflectOffsetY};
    });
}

// The path is taken by value because the routine goes on after its caller has returned, when a
// reference could dangle.
Routine Human_Skill::Fly(FlightPath path) {
    const Ref<Ball> ball = &Game().ball();
    path.Launch(*ball);
    AlertDefence();
    ball->isSkillTrajectory = true;

    float elapsed = 0;
    // Ends when the time is up or when skillStep leaves BEGIN, so the step must be BEGIN
    // beforehand or the ball is never moved. The last pass may ask the path for a time beyond its
    // duration, such as 0.81 of 0.8.
    while (elapsed < path.duration && ball->skillStep == eSkillStep::BEGIN) {
        elapsed += Time::deltaTime();
        ball->rb->MoveTo(path.At(elapsed));
        co_await NextFrame();
    }
    // Reached by both ways out of the loop, so a touched ball is released from the script as well.
    ball->SetScripted(false);
    // After a touch it is for the defence or the landing to clear this.
    if (elapsed >= path.duration) ball->isSkillTrajectory = false;
}

}  // namespace InGame
