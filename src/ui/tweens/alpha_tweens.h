// The tweens that fade an object with everything under it. Each adds an `AlphaGroup` when its object has none.
#pragma once

#include "ui/tweens/one_shot.h"
#include "ui/tweens/ping_pong.h"
#include "ui/tweens/properties.h"

// Those that have their group from the moment they are created.
class GroupFade : public OneShotTween<GroupAlphaProperty> {
public:
    void OnCreate() override { FindTarget(); }

    AlphaGroup& Group();

protected:
    using OneShotTween::OneShotTween;
};

class TweenAlpha_Canvas final : public GroupFade {
public:
    TweenAlpha_Canvas();
};

class TweenAlpha_Canvas_Real final : public GroupFade {
public:
    TweenAlpha_Canvas_Real();
};

class TweenAlpha_Canvas_Revive final : public OneShotTween<GroupAlphaProperty> {
public:
    TweenAlpha_Canvas_Revive();
};

// A linear fade in real time, meant to be added to an object and gone when it ends.
class TweenAlpha_Canvas_One final : public OneShotTween<GroupAlphaProperty> {
public:
    TweenAlpha_Canvas_One();

    void OnStart() override { AutoFade(); }
    void OnFrame() override;

    // With `from` left at 0, fades out what is mostly visible and fades in what is not.
    void AutoFade();

    bool& isFinishedActivateFalse = isFinishedActivationFalse;

private:
    void End() override;
    void ValueFields(FieldVisitor& field) override;
};

// Fades in from nothing in real time, then removes itself.
class TweenAlpha_Canvas_ToOne final : public OneShotTween<GroupAlphaProperty> {
public:
    TweenAlpha_Canvas_ToOne();

    void OnStart() override;

    ::Curve& Curve = curve;
};

// Fades in, holds and fades out.
class TweenAlpha_Canvas_Holding_One_Cycle final : public TweenComponent {
public:
    void Fields(FieldVisitor& field) override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { fadein_time = holding_time = fadeout_time = 0; }

    float fadein_duration = 0.5f;
    float holding_duration = 1;
    float fadeout_duration = 0.5f;
    bool isRecycle = false;
    bool isFinishedActiveFalse = false;

private:
    GroupAlphaProperty alpha;
    float fadein_time = 0;
    float holding_time = 0;
    float fadeout_time = 0;
};

class TweenAlpha_Canvas_PingPong final : public AlphaPingPongTween<GroupAlphaProperty> {};
