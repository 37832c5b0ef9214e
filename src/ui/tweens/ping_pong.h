// The timing of a tween that goes back and forth: a delay, then legs with a pause after each, for as long as it is
// enabled or until a flag finishes it after a backward leg. Every enable starts it again from the delay.
#pragma once

#include "ui/tweens/tween_component.h"

class PingPong : public TweenComponent {
public:
    // Which flags the member reads after a backward leg.
    enum class Finish {
        OneShotDisables,     // `isOneShot`, or else `isFinishActivateFalse`
        OneShotDeactivates,  // `isOneShotActivate`
    };

    struct Rules {
        Finish finish = Finish::OneShotDisables;
        bool easesOut = false;       // when it is given no curve
        bool mayBeUnscaled = false;  // has `isUnscaledTime`
    };

    void Fields(FieldVisitor& field) override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { delay_time = 0; }

    float delay_duration = 0;
    float pingpong_duration = 1;
    float interval_duration = 1;
    ::Curve Curve;
    bool isAlreadyfrom = false;
    bool isOneShot = false;
    bool isOneShotActivate = false;
    bool isFinishActivateFalse = false;

    float delay_time = 0;
    float pingpong_time = 0;
    float interval_time = 0;
    bool isDelay = false;
    bool isPingPong = false;  // on a forward leg
    bool isWait = false;

protected:
    explicit PingPong(const Rules& rules) : rules(rules) {}

    virtual void FindTarget() = 0;
    virtual void Show(float weight, bool backward) = 0;
    virtual void FinishCycle();

private:
    void RunLeg();
    void Turn();

    Rules rules;
};

template <class Property>
class PingPongTween : public PropertyTween<PingPong, Property> {
protected:
    explicit PingPongTween(const PingPong::Rules& rules) : PropertyTween<PingPong, Property>(rules) {}
};

// The members that pulse an alpha have their own names for the two ends, and may destroy their object.
template <class Property>
class AlphaPingPongTween : public PingPongTween<Property> {
public:
    float& StartAlpha = this->from;
    float& EndAlpha = this->to;
    bool isDestroy = false;

protected:
    AlphaPingPongTween()
        : PingPongTween<Property>({.finish = PingPong::Finish::OneShotDeactivates, .easesOut = true}) {}

    void ValueFields(FieldVisitor& field) override {
        field("StartAlpha", StartAlpha);
        field("EndAlpha", EndAlpha);
        field("isDestroy", isDestroy);
    }

    void FinishCycle() override {
        PingPong::FinishCycle();
        if (this->isOneShotActivate && isDestroy) this->Owner().Destroy();
    }
};
