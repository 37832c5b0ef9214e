// What all tween components share: a clock, and the way a timed phase uses it up. Most members join a timing
// (`OneShot`, `PingPong`) with a property (see properties.h) through `PropertyTween` and state only their rules.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/curve.h"

class TweenComponent : public Component {
public:
    // The default curve of the members that have one.
    static Curve InitCurve() { return Curve::EaseOut(); }

    bool isUnscaledTime = false;

protected:
    float DeltaTime() const;

    // Adds the frame's time to `clock` and returns true, unless it has already reached `duration`. Whatever follows
    // a phase therefore starts one frame after the frame that used it up.
    bool Spend(float& clock, float duration) const;

    // The weight is kept in 0..1, so no curve takes a tween past its end values.
    static float Weight(const Curve& curve, float clock, float duration);
};

// A blend that ends exactly on `end`.
template <class Value>
Value Between(const Value& start, const Value& end, float weight) {
    return weight < 1 ? Mix(start, end, weight) : end;
}

// Gives a timing its two end values and the property that it writes between them.
template <class Timing, class Property>
class PropertyTween : public Timing {
public:
    using Value = typename Property::Value;

    void Fields(FieldVisitor& field) override {
        Timing::Fields(field);
        ValueFields(field);
    }

    Value from = Property::kFrom;
    Value to = Property::kTo;

protected:
    explicit PropertyTween(const typename Timing::Rules& rules) : Timing(rules) {}

    virtual void ValueFields(FieldVisitor& field) {
        field("from", from);
        field("to", to);
    }

    void FindTarget() override { property.Find(this->Owner()); }
    void Show(float weight, bool backward) override {
        property.Write(backward ? Between(to, from, weight) : Between(from, to, weight));
    }

    Property property;
};
