// The timing of a tween that runs once: a delay, a blend shaped by a curve, and one frame later the end steps.
// The members differ in their `Rules`, which also decide which of the flags below a template may set.
#pragma once

#include <vector>

#include "ui/tweens/tween_component.h"

class OneShot : public TweenComponent {
public:
    enum class Arming { OnEveryEnable, IfOnEnable, OnlyByPlay };
    enum class StartValue { ByDirection, AlwaysFrom, NoReverse };

    enum EndStep {
        Snap,
        Halt,
        Disable,
        DisableIfOnEnable,
        DisableIfEndEnable,
        EndCallback,  // `Action_End` or `Action_End_Revers`
        EndCallbackOnce,
        Complete,  // `OnCompleteTween`, once
        FinishedCallback,
        DestroyObjectIfSet,
        DeactivateIfSet,
        RemoveItselfIfSet,
        RemoveItself,
    };

    struct Rules {
        Arming arming = Arming::OnEveryEnable;
        StartValue start = StartValue::ByDirection;
        bool unscaled = false;
        bool easesOut = false;       // when it is given no curve
        bool mayKeepClocks = false;  // has `isNotResetTime`
        std::vector<EndStep> endSteps;

        // The member's own spellings. One without a `clockField` keeps to its clock.
        const char* clockField = nullptr;
        const char* curveField = "curve";
        const char* onEnableField = "isOnEnable";
        const char* deactivateField = "isFinishedActivationFalse";
    };

    void Fields(FieldVisitor& field) override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    void SetAction(Callback end, Callback reversedEnd);
    // Sets whichever single callback the member runs at its end.
    void SetAction(Callback callback);

    // Ends the run at once, with its end steps.
    void Stop();
    // Leaves the value where it is and runs no end step.
    void StopTween() { isTween = false; }

    float delay_duration = 0;
    float duration = 1;
    Curve curve;
    bool isAlreadyfrom = false;
    bool isRevers = false;
    bool isOnEnable = false;
    bool isNotResetTime = false;
    bool isEndEnable = true;
    bool isFinishedDestroyTarget = false;
    bool isFinishedActivationFalse = false;
    bool isFinishedDestroyThisTween = false;

    Callback Action_End;
    Callback Action_End_Revers;
    Callback OnCompleteTween;
    Callback FinishedAction;

    float delay_time = 0;
    float time = 0;
    bool isTween = false;

protected:
    explicit OneShot(const Rules& rules);

    virtual void FindTarget() = 0;
    virtual void Show(float weight, bool backward) = 0;

    virtual void Arm();
    // One frame after the delay; false once there is nothing left but the end steps.
    virtual bool Run();
    virtual void End();

    bool Reversed() const { return isRevers && rules.start != StartValue::NoReverse; }

private:
    bool Has(EndStep step) const;
    void Take(EndStep step);

    Rules rules;
};

template <class Property>
class OneShotTween : public PropertyTween<OneShot, Property> {
protected:
    using Value = typename Property::Value;

    explicit OneShotTween(const OneShot::Rules& rules) : PropertyTween<OneShot, Property>(rules) {}

    void TakeFromCurrent() {
        this->FindTarget();
        this->from = this->property.Read();
    }

    void Aim(const Value& target, float seconds, float delay) {
        this->to = target;
        this->duration = seconds;
        this->delay_duration = delay;
    }

    void PlayFromCurrent(const Value& target, float seconds, float delay) {
        TakeFromCurrent();
        Aim(target, seconds, delay);
        this->Arm();
    }
};
