// The one-shot tweens of a single number that code sets up with `SetTween` and starts with `PlayTween`.
// With `isRelayFrom` they carry on from the value that the target has.
#pragma once

#include "ui/tweens/one_shot.h"

template <class Property>
class RelayTween : public OneShotTween<Property> {
public:
    void Fields(FieldVisitor& field) override {
        OneShotTween<Property>::Fields(field);
        field("isRelayFrom", isRelayFrom);
    }

    virtual void SetTween(float start, float end, float delay, float seconds) {
        this->from = start;
        this->Aim(end, seconds, delay);
    }

    void PlayTween() { this->Arm(); }

    bool isRelayFrom = false;
    bool& isFinishedActiveFalseTarget = this->isFinishedActivationFalse;

protected:
    explicit RelayTween(OneShot::Rules rules) : OneShotTween<Property>(Completed(std::move(rules))) {
        this->isAlreadyfrom = true;
    }

    void Arm() override {
        if (isRelayFrom) this->TakeFromCurrent();
        OneShot::Arm();
    }

private:
    static OneShot::Rules Completed(OneShot::Rules rules) {
        rules.arming = OneShot::Arming::IfOnEnable;
        rules.deactivateField = "isFinishedActiveFalseTarget";
        return rules;
    }
};
