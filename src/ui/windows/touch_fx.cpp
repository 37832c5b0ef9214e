/*
 * Turns the pointer's state into effects, frame by frame. A press places the burst, held frames
 * move the trail, and a release stops the emission and hides both objects a little later.
 * `isAnimating` tells a running trail from one that is only lingering.
 */
#include "ui/windows/touch_fx.h"

#include "app/sound_manager.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/render/screen.h"
#include "engine/widgets/input.h"

REGISTER_COMPONENT(TouchFx);

namespace {
constexpr float kLingerSeconds = 1;
}

void TouchFx::Fields(FieldVisitor& field) {
    field("Rect_TouchFxPos", Rect_TouchFxPos);
    field("Obj_Burst", Obj_Burst);
    field("Rect_BurstPos", Rect_BurstPos);
    field("Obj_Trail", Obj_Trail);
    field("Particle_Wait", Particle_Wait);
    field("Particle_Trail", Particle_Trail);
    field("sfx", sfx);
    field("FramePos", FramePos);
}

void TouchFx::OnCreate() {
    ShowEffects(false);
    isAnimating = false;
}

void TouchFx::OnFrame() {
    const Input& input = Service<Input>();
    if (input.PointerDown()) {
        isPress = true;
        Rect_BurstPos->SetAnchoredPosition(CorrectedPointer());
    }
    if (input.PointerUp()) {
        isPress = false;
        // A press and release within one frame never reaches `FollowFinger`, so there is no trail
        // to stop.
        if (isAnimating) StopTrail();
    } else if (isPress) {
        FollowFinger();
    }
}

void TouchFx::OnLateFrame() {
    ScreenSize = Service<Screen>().Size();
    FrameSize = FramePos->Size();
    // A frame 1280 wide on a screen 1920 wide gives 2/3, which puts a pointer at 960 on 640.
    CorrectionX = FrameSize.x / ScreenSize.x;
    CorrectionY = FrameSize.y / ScreenSize.y;
}

void TouchFx::FollowFinger() {
    // A hide still pending from the last touch would switch off the effects of this one.
    pendingHide.Stop();
    Rect_TouchFxPos->SetAnchoredPosition(CorrectedPointer());
    if (std::exchange(isAnimating, true)) return;
    // Objects still lingering are already active, so they go off first to be enabled afresh.
    ShowEffects(false);
    ShowEffects(true);
    SetEmission(true);
    SoundManager::Instance().PlaySFX(sfx);
}

void TouchFx::StopTrail() {
    isAnimating = false;
    SetEmission(false);
    pendingHide.Stop();
    pendingHide = After(Seconds(kLingerSeconds), [this] { ShowEffects(false); });
}

void TouchFx::ShowEffects(bool isShown) {
    Obj_Burst->SetActive(isShown);
    Obj_Trail->SetActive(isShown);
}

void TouchFx::SetEmission(bool isOn) { Particle_Wait->emitting = Particle_Trail->emitting = isOn; }

Vec2 TouchFx::CorrectedPointer() const { return Service<Input>().PointerPosition() * Vec2{CorrectionX, CorrectionY}; }
