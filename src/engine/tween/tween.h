// Animations and timed sequences written in code. A tween plays from the next tween phase on and is gone once it
// has finished, was killed or lost its owner; `Tween` is only a handle to it, and does nothing from then on.
//
//     Tween::Sequence(this)
//         .Wait(0.5f)
//         .Append(Tween::Scale(*banner, {1, 1}, 0.25f).Ease(Curve::Overshoot()))
//         .Join(Tween::Fade(*group, 1, 0.25f))
//         .Call([this] { Close(); });
#pragma once

#include <functional>
#include <memory>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/tween/curve.h"

class AlphaGroup;
class Drawable;
class Object;
class Timeline;

// A kick that swings back and forth along one line and dies down.
struct PunchStyle {
    int vibrato = 10;      // swings a second
    float elasticity = 1;  // how far the swings go to the other side, 0 to 1
};

struct ShakeStyle {
    int vibrato = 10;       // jolts a second
    float randomness = 90;  // degrees by which a jolt may stray from going straight back
    bool fadeOut = true;
};

class Tween {
public:
    using Owner = const Tracked*;

    static constexpr int kForever = -1;

    Tween() = default;

    static Tween Sequence(Owner owner);
    static Tween After(Owner owner, float seconds, Callback action);

    // These belong to their target and start from the value it has when their turn comes.
    // Positions are local ones, which for a widget means anchored ones.
    static Tween Move(Object& object, Vec2 to, float seconds);
    static Tween MoveX(Object& object, float to, float seconds);
    static Tween MoveY(Object& object, float to, float seconds);
    static Tween Scale(Object& object, Vec2 to, float seconds);
    static Tween Resize(Object& object, Vec2 to, float seconds);
    static Tween Fade(AlphaGroup& group, float to, float seconds);
    static Tween Fade(Drawable& drawable, float to, float seconds);
    static Tween Tint(Drawable& drawable, Color to, float seconds);
    static Tween PunchPosition(Object& object, Vec2 kick, float seconds, PunchStyle style = {});
    static Tween PunchScale(Object& object, Vec2 kick, float seconds, PunchStyle style = {});
    static Tween ShakePosition(Object& object, float strength, float seconds, ShakeStyle style = {});
    static Tween ShakeScale(Object& object, float strength, float seconds, ShakeStyle style = {});

    // Any other value, through a getter and a setter or as a field: To(*camera, &Camera::halfHeight, 8.0f, 0.5f).
    template <class Target, class Get, class Set, class Value>
    static Tween To(Target& target, Get get, Set set, Value to, float seconds) {
        return Blend(&target, seconds, [&target, get, set, to]() -> Show {
            const Value from = std::invoke(get, target);
            return [&target, set, from, to](float weight) { std::invoke(set, target, Mix(from, to, weight)); };
        });
    }
    template <class Target, class Base, class Value>
    static Tween To(Target& target, Value Base::*field, Value to, float seconds) {
        return To(
            target, field, [field](Target& self, Value value) { self.*field = value; }, to, seconds);
    }
    static Tween Number(Owner owner, float from, float to, float seconds, std::function<void(float)> show);
    static Tween Count(Owner owner, int from, int to, float seconds, std::function<void(int)> show);

    // Ends every tween without finishing it. Like `Kill`, this is safe inside a tween's own callback.
    static void KillAll();
    static bool IsRunningOn(Owner owner);

    // The steps of a sequence. A step follows the sequence's clock; give it its delay and loops beforehand.
    Tween Append(const Tween& step) const;
    Tween Wait(float seconds) const;
    Tween Call(Callback action) const;
    // These start together with the step before them.
    Tween Join(const Tween& step) const;
    Tween JoinCall(Callback action) const;

    // Without one, or with an empty one, a tween eases out.
    Tween Ease(Curve curve) const;
    Tween Delay(float seconds) const;
    // Plays `passes` times in all. With `Yoyo` every other pass goes backwards, without the steps' callbacks.
    Tween Loop(int passes = kForever) const;
    Tween Yoyo(int passes = kForever) const;
    Tween Unscaled() const;
    Tween OnComplete(Callback action) const;

    void Pause() const;
    void Resume() const;
    // Goes back to the start values and plays again.
    void Restart() const;
    // Leaves the values where they are and runs no callback.
    void Kill() const;
    bool IsActive() const;

private:
    using Show = std::function<void(float weight)>;

    explicit Tween(const std::shared_ptr<Timeline>& timeline) : timeline(timeline) {}

    // `begin` runs once, when the tween's turn comes, and returns what shows each weight.
    static Tween Blend(Owner owner, float seconds, std::function<Show()> begin);

    template <class Change>
    Tween With(Change change) const;

    template <class Get, class Set>
    static Tween Wobble(Object& object, Get get, Set set, std::vector<Vec2> offsets, float seconds);

    std::weak_ptr<Timeline> timeline;
};
