// The tweens of objects and drawables.
#include "engine/render/alpha_group.h"
#include "engine/render/drawable.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_player.h"

namespace {

int SwingCount(int vibrato, float seconds) { return std::max(2, static_cast<int>(vibrato * seconds)); }

std::vector<Vec2> PunchOffsets(Vec2 kick, float seconds, PunchStyle style) {
    const int count = SwingCount(style.vibrato, seconds);
    std::vector<Vec2> offsets(count + 1, Vec2{});
    for (int swing = 0; swing + 1 < count; ++swing) {
        const float side = swing % 2 == 0 ? 1 : -Clamp01(style.elasticity);
        offsets[swing + 1] = kick * (side * (1 - static_cast<float>(swing) / count));
    }
    return offsets;
}

// The jolts are rolled when the tween is made, not when it begins, so a loop or a restart repeats
// the same shake.
std::vector<Vec2> ShakeOffsets(float strength, float seconds, ShakeStyle style) {
    Random& random = Service<TweenPlayer>().shakes;
    const int count = SwingCount(style.vibrato, seconds);
    std::vector<Vec2> offsets(count + 1, Vec2{});
    float angle = random.Range(0.0f, 360.0f);
    for (int jolt = 0; jolt + 1 < count; ++jolt) {
        const float fade = style.fadeOut ? 1 - static_cast<float>(jolt) / count : 1;
        offsets[jolt + 1] = DirectionOf(angle) * (strength * fade);
        // Half a turn, give or take: with a randomness of 90 the next jolt points 90 to 270
        // degrees away from this one.
        angle += 180 + random.Range(-style.randomness, style.randomness);
    }
    return offsets;
}

// The offsets are evenly spaced over 0..1, and each is reached gently.
Vec2 OffsetAt(const std::vector<Vec2>& offsets, float progress) {
    // The clamp matters when a caller replaces the ease with a curve that leaves 0..1.
    const float position = Clamp01(progress) * static_cast<float>(offsets.size() - 1);
    // At a progress of 1 six offsets give position 5, and the index is held at 4 so that `index +
    // 1` is still in the list. `SwingCount` ensures at least three offsets, so the subtraction
    // cannot wrap.
    const std::size_t index = std::min(static_cast<std::size_t>(position), offsets.size() - 2);
    const float t = position - static_cast<float>(index);
    // Fast at first and slowing towards the next offset: halfway in time is 0.75 of the way.
    return Mix(offsets[index], offsets[index + 1], t * (2 - t));
}

}  // namespace

// Adds the offsets to the value found when the tween's turn comes. As the last offset is zero, the
// object ends exactly where it was. Anything else that sets the same value meanwhile is
// overwritten.
template <class Get, class Set>
Tween Tween::Wobble(Object& object, Get get, Set set, std::vector<Vec2> offsets, float seconds) {
    const auto begin = [&object, get, set, offsets]() -> Show {
        const Vec2 rest = (object.*get)();
        return [&object, set, offsets, rest](float progress) { (object.*set)(rest + OffsetAt(offsets, progress)); };
    };
    // `OffsetAt` eases each swing by itself; the default ease-out on top would crowd the swings
    // towards the start.
    return Blend(&object, seconds, begin).Ease(Curve::Linear());
}

Tween Tween::Move(Object& object, Vec2 to, float seconds) {
    return To(object, &Object::AnchoredPosition, &Object::SetAnchoredPosition, to, seconds);
}

Tween Tween::MoveX(Object& object, float to, float seconds) {
    const auto get = [](Object& self) { return self.AnchoredPosition().x; };
    // The other axis is read afresh each time, so `MoveX` and `MoveY` can run on one object
    // together.
    const auto set = [](Object& self, float x) { self.SetAnchoredPosition({x, self.AnchoredPosition().y}); };
    return To(object, get, set, to, seconds);
}

Tween Tween::MoveY(Object& object, float to, float seconds) {
    const auto get = [](Object& self) { return self.AnchoredPosition().y; };
    const auto set = [](Object& self, float y) { self.SetAnchoredPosition({self.AnchoredPosition().x, y}); };
    return To(object, get, set, to, seconds);
}

Tween Tween::Scale(Object& object, Vec2 to, float seconds) {
    return To(object, &Object::Scale, &Object::SetScale, to, seconds);
}

Tween Tween::Resize(Object& object, Vec2 to, float seconds) {
    return To(object, &Object::SizeDelta, &Object::SetSizeDelta, to, seconds);
}

Tween Tween::Fade(AlphaGroup& group, float to, float seconds) { return To(group, &AlphaGroup::alpha, to, seconds); }

Tween Tween::Fade(Drawable& drawable, float to, float seconds) {
    const auto get = [](Drawable& self) { return self.color.a; };
    // Touches only the alpha, so the other channels may change while it runs.
    const auto set = [](Drawable& self, float alpha) { self.color.a = alpha; };
    return To(drawable, get, set, to, seconds);
}

// Blends the whole colour including its alpha, so it competes with a `Fade` on the same drawable.
Tween Tween::Tint(Drawable& drawable, Color to, float seconds) { return To(drawable, &Drawable::color, to, seconds); }

Tween Tween::PunchPosition(Object& object, Vec2 kick, float seconds, PunchStyle style) {
    return Wobble(object, &Object::AnchoredPosition, &Object::SetAnchoredPosition, PunchOffsets(kick, seconds, style),
                  seconds);
}

Tween Tween::PunchScale(Object& object, Vec2 kick, float seconds, PunchStyle style) {
    // The kick is added to the scale, not multiplied: 0.2 on a scale of 1 peaks at 1.2.
    return Wobble(object, &Object::Scale, &Object::SetScale, PunchOffsets(kick, seconds, style), seconds);
}

Tween Tween::ShakePosition(Object& object, float strength, float seconds, ShakeStyle style) {
    return Wobble(object, &Object::AnchoredPosition, &Object::SetAnchoredPosition,
                  ShakeOffsets(strength, seconds, style), seconds);
}

Tween Tween::ShakeScale(Object& object, float strength, float seconds, ShakeStyle style) {
    // Each jolt has a direction, so the two axes change by different amounts and the object is
    // stretched as well as resized.
    return Wobble(object, &Object::Scale, &Object::SetScale, ShakeOffsets(strength, seconds, style), seconds);
}
