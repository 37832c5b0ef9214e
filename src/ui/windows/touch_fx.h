// Sparkles where the screen is touched and a trail behind the finger.
// Its rectangles are anchored to the lower left corner of `FramePos`.
#pragma once

#include "engine/audio/sound_name.h"
#include "engine/scene/component.h"

class ParticleEmitter;

class TouchFx final : public Component {
public:
    void Fields(FieldVisitor& field) override;
    bool OnlyShows() const override { return true; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void FollowFinger();
    void StopTrail();
    void ShowEffects(bool isShown);
    void SetEmission(bool isOn);
    Vec2 CorrectedPointer() const;

    Ref<Object> Rect_TouchFxPos;
    Ref<Object> Obj_Burst;
    Ref<Object> Rect_BurstPos;
    Ref<Object> Obj_Trail;
    Ref<ParticleEmitter> Particle_Wait;
    Ref<ParticleEmitter> Particle_Trail;
    SoundName sfx;
    bool isPress = false;
    bool isAnimating = false;
    Vec2 ScreenSize{1, 1};
    Ref<Object> FramePos;
    Vec2 FrameSize{1, 1};
    float CorrectionX = 0;
    float CorrectionY = 0;
    RoutineHandle pendingHide;
};
