/*
 * Plays short scale animations from fixed tables of stages. OnEnable settles the starting scale,
 * then OnFrame walks the stages, each with its own clock, and shows the first one still running.
 * When all are spent it sets scale 1 and calls Finish, which decides whether the component goes or
 * stays.
 */
#include "ui/tweens/punch_tweens.h"

REGISTER_COMPONENT(TweenScale_Revive_Emphasis_Littlebit);
REGISTER_COMPONENT(TweenScale_Emphasis);
REGISTER_COMPONENT(TweenScale_Emphasis_Littlebit);
REGISTER_COMPONENT(TweenScale_Emphasis_Quick);
REGISTER_COMPONENT(TweenScale_Emphasis_VeryLittle);
REGISTER_COMPONENT(TweenScale_Emphasis_Short);
REGISTER_COMPONENT(TweenRectScale_Emphasis_Littlebit);
REGISTER_COMPONENT(TweenRectScale_Emphasis_Quick);
REGISTER_COMPONENT(TweenRectScale_Emphasis_VeryLittle);
REGISTER_COMPONENT(TweenRectScale_Emphasis);
REGISTER_COMPONENT(TweenRectScale_Emphasis_Short);
REGISTER_COMPONENT(TweenRectScale_RealTime_Emphasis_Quick);
REGISTER_COMPONENT(TweenRectScale_RealTime_Emphasis_Short);
REGISTER_COMPONENT(TweenRectScale_RealTime_Emphasis_VeryLittle);

const Punch::Pattern Punch::kFull{{{{1.5f, 0.1f}, {1, 0.15f}, {1.2f, 0.1f}, {1, 0.1f}}}};
const Punch::Pattern Punch::kLittlebit{{{{1.25f, 0.1f}, {1, 0.15f}, {1.1f, 0.1f}, {1, 0.1f}}}};
const Punch::Pattern Punch::kQuick{{{{1.1f, 0.05f}, {1, 0.1f}, {1.05f, 0.07f}, {1, 0.07f}}}, true};
const Punch::Pattern Punch::kVeryLittle{{{{1.05f, 0.05f}, {1, 0.1f}, {1.025f, 0.07f}, {1, 0.07f}}}, true};
// The two stages left out keep the defaults, scale 1 and 0 seconds.
const Punch::Pattern Punch::kShort{{{{1.15f, 0.1f}, {1, 0.15f}}}};

void Punch::OnEnable() {
    if (pattern.startsAtCurrentScale) startScale = Owner().Scale();
}

void Punch::OnFrame() {
    Vec2 start = startScale;
    for (std::size_t i = 0; i < kMaxStages; ++i) {
        const Stage& stage = pattern.stages[i];
        const Vec2 end(stage.scale);
        // A quarter of a second is never skipped: later clocks wait until this stage is spent. In
        // kFull, 0.05 of the first 0.1 seconds gives scale 1.25.
        if (Spend(clocks[i], stage.seconds)) return Owner().SetScale(Lerp(start, end, clocks[i] / stage.seconds));
        start = end;
    }
    Owner().SetScale({1, 1});
    Finish();
}

void LingeringPunch::Finish() {
    if (!isOnlyDisableObject) Destroy();
}

void TweenScale_Revive_Emphasis_Littlebit::OnEnable() {
    // The component outlives its punch, so the spent clocks must be cleared before it can play
    // again.
    clocks = {};
    isAction = true;
}

void TweenScale_Revive_Emphasis_Littlebit::OnFrame() {
    if (isAction) Punch::OnFrame();
}
