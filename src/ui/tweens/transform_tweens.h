// The tweens that move, scale and rotate objects in the world, and those of a camera.
#pragma once

#include "ui/tweens/one_shot.h"
#include "ui/tweens/ping_pong.h"
#include "ui/tweens/properties.h"

class TweenPos final : public OneShotTween<PositionProperty> {
public:
    TweenPos();
};

class TweenPos_Revive final : public OneShotTween<PositionProperty> {
public:
    TweenPos_Revive();
};

class TweenPos_PingPong final : public PingPongTween<PositionProperty> {
public:
    TweenPos_PingPong();

    void Fields(FieldVisitor& field) override;

    bool isFinishActivateTweenFalse = false;

private:
    void FinishCycle() override;
};

// A single move at a steady speed, added to an object by code and gone when it ends.
class SingleMove : public OneShotTween<PositionProperty> {
public:
    Callback& action = FinishedAction;

protected:
    SingleMove();

    // Keeps the clock, and the last callback when it is given none.
    void Head(Vec2 target, float seconds, Callback callback);
};

class TweenPos_SetOne final : public SingleMove {
public:
    void SetMove(Vec2 target, float seconds, Callback callback, bool isTimeReset);
};

// Here `curve` shapes only the height above the line.
class TweenPos_Parabola_One final : public SingleMove {
public:
    static Curve InitCurve() { return Curve::Hump(); }

    void SetMove(Vec2 target, float seconds, Curve heightCurve, float height, Callback callback);

    float parabolaHeight = 2;

private:
    bool Run() override;
};

// Moves a label and fades it, each on its own clock. It ends with the fade, wherever the move has got to.
class TweenPos_FontMove final : public OneShotTween<PositionProperty> {
public:
    TweenPos_FontMove();

    void Fields(FieldVisitor& field) override;
    void OnFrame() override;

    float alpha_delay_duration = 0;
    float alpha_duration = 1;
    float alpha_from = 1;
    float alpha_to = 0;
    Curve alpha_curve;

private:
    void Arm() override;

    LabelAlphaProperty alpha;
    float alpha_delay_time = 0;
    float alpha_time = 0;
};

class TweenCamPos final : public OneShotTween<PositionProperty> {
public:
    TweenCamPos();

    void PlayMoveAciton(Vec2 target, float seconds, float delay) { PlayFromCurrent(target, seconds, delay); }
};

class TweenCamZoom final : public OneShotTween<CameraSizeProperty> {
public:
    TweenCamZoom();

    void Fields(FieldVisitor& field) override;

    void PlayCamAction(float target, float seconds, float delay) { PlayFromCurrent(target, seconds, delay); }

    Ref<Camera>& Cam = property.target;
};

class TweenScale final : public OneShotTween<ScaleProperty> {
public:
    TweenScale();
};

class TweenScale_PingPong final : public PingPongTween<ScaleProperty> {
public:
    TweenScale_PingPong();
};

class TweenRotation final : public OneShotTween<RotationProperty> {
public:
    TweenRotation();

    void PlayTween(Vec3 target, bool isContinue);
};

// Rocks the object about the angle it had, and comes to rest on that angle unless it loops.
class TweenRotation_Shake final : public TweenComponent {
public:
    void Fields(FieldVisitor& field) override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { alpha = 0; }

    float delay = 0;
    float duration = 1;  // of one pass of all swings
    float range = 0;     // degrees between the two extremes
    int count = 0;       // swings in a pass
    bool isLoop = false;

    float time = 0;
    float alpha = 0;  // progress of the pass

private:
    void ShowSwing();

    float centre = 0;
    bool offCentre = false;
};
