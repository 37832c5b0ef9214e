// The tweens of a widget's rectangle (its anchored position, size, scale, rotation and mask), and of a slider.
#pragma once

#include "ui/tweens/one_shot.h"
#include "ui/tweens/ping_pong.h"
#include "ui/tweens/properties.h"

class TweenRectPos final : public OneShotTween<PositionProperty> {
public:
    TweenRectPos();

    void Fields(FieldVisitor& field) override;

    bool& unScaledTime = isUnscaledTime;
    bool isRepeat = false;

private:
    void End() override;
};

// With `isElastic`, first winds up a little way and then travels from there.
template <class Property>
class ElasticTween : public OneShotTween<Property> {
public:
    void Fields(FieldVisitor& field) override;

    bool isElastic = false;
    float bound_duration = 0.3f;
    float boundPower = 5;

protected:
    explicit ElasticTween(const OneShot::Rules& rules) : OneShotTween<Property>(rules) {}

    void Arm() override;
    bool Run() override;

private:
    float WindUp(float start, float end) const;

    float bound_time = 0;
    Vec2 boundPos{};
};

extern template class ElasticTween<PositionProperty>;
extern template class ElasticTween<SizeDeltaProperty>;

class TweenRectPos_Elastic final : public ElasticTween<PositionProperty> {
public:
    TweenRectPos_Elastic();
};

class TweenRectSizeDelta_Elastic final : public ElasticTween<SizeDeltaProperty> {
public:
    TweenRectSizeDelta_Elastic();
};

// `curve` shapes the way along the line and `moveCurve` the height above it.
class TweenRectPos_Parabola final : public OneShotTween<PositionProperty> {
public:
    TweenRectPos_Parabola();

    void Fields(FieldVisitor& field) override;

    void PlayTween(Vec2 target, bool parabola);

    bool isParabola = true;
    Curve moveCurve;
    float parabolaHeight = 2;

private:
    bool Run() override;
};

class TweenRectPos_PingPong final : public PingPongTween<PositionProperty> {
public:
    TweenRectPos_PingPong();
};

// Swings several objects in time with each other, each between its own two positions.
class TweenRectPos_PingPong_Together final : public PingPong {
public:
    TweenRectPos_PingPong_Together() : PingPong({}) {}

    void Fields(FieldVisitor& field) override;
    void OnEnable() override;
    void OnFrame() override;

    // Whether any of the objects is active; until then the tween stands still.
    bool CheckTweenAble() const;

    std::vector<Ref<Object>> rectList;
    std::vector<Vec2> fromList;
    std::vector<Vec2> toList;

private:
    void FindTarget() override {}
    void Show(float weight, bool backward) override;
};

class TweenRectRotation final : public OneShotTween<RotationProperty> {
public:
    TweenRectRotation();
};

class TweenRectScale final : public OneShotTween<ScaleProperty> {
public:
    TweenRectScale();

    bool& isRealTimeScale = isUnscaledTime;
    Callback& onFinished = FinishedAction;
};

class TweenRectScale_Revive final : public OneShotTween<ScaleProperty> {
public:
    TweenRectScale_Revive();
};

class TweenRectScale_PingPong final : public PingPongTween<ScaleProperty> {
public:
    TweenRectScale_PingPong();
};

class TweenRectMask final : public OneShotTween<MaskInsetsProperty> {
public:
    TweenRectMask();
};

class TweenSlider final : public OneShotTween<SliderProperty> {
public:
    TweenSlider();

    void Fields(FieldVisitor& field) override;

    void PlaySliderAction(float target, float seconds, float delay) { PlayFromCurrent(target, seconds, delay); }

    Ref<Slider>& slider = property.target;
};
