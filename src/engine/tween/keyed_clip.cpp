/*
 * Turns a clip's time into changes on the target objects. Seek makes sure that homes are known,
 * wraps or clamps the time, and has each track show that moment; Advance is a Seek from the
 * present time. A track touches only the properties it has keys for.
 */
#include "engine/tween/keyed_clip.h"

#include "engine/core/strings.h"
#include "engine/render/alpha_group.h"
#include "engine/scene/object.h"

namespace {

using Keys = std::vector<ClipKey>;

// The first key strictly later than `time`. It stops at the first match, so keys must be written
// in order of time.
Keys::const_iterator KeyAfter(const Keys& keys, float time) {
    return std::ranges::find_if(keys, [time](const ClipKey& key) { return key.time > time; });
}

// Needs at least one key, as the first is read when `time` lies before it; Show checks for that.
Vec2 HeldValue(const Keys& keys, float time) {
    const auto next = KeyAfter(keys, time);
    return next == keys.begin() ? next->value : (next - 1)->value;
}

Vec2 BlendedValue(const Keys& keys, float time) {
    const auto next = KeyAfter(keys, time);
    if (next == keys.begin() || next == keys.end()) return HeldValue(keys, time);
    const ClipKey& last = *(next - 1);
    // The curve belongs to the key ahead. Between "0:0" and "0.4:0,12" at 0.2, half the way is
    // eased out to 0.75, which gives a y of 9.
    return Mix(last.value, next->value, next->ease.Evaluate(InverseLerp(last.time, next->time, time)));
}

}  // namespace

void ParseValue(std::string_view text, ClipKey& key) {
    const std::vector<std::string_view> parts = Split(text, ':');
    if (parts.size() < 2 || parts.size() > 3) throw Error("\"{}\" is no key: write time:value[:curve]", text);
    ParseValue(parts[0], key.time);
    ParseValue(parts[1], key.value);
    if (parts.size() > 2) ParseValue(parts[2], key.ease);
}

void KeyedTrack::Fields(FieldVisitor& field) {
    field("target", target);
    field("offset", offset);
    field("scale", scale);
    field("rotation", rotation);
    field("alpha", alpha);
    field("active", active);
}

float KeyedTrack::Duration() const {
    float duration = 0;
    for (const Keys* keys : {&offset, &scale, &rotation, &alpha, &active}) {
        if (!keys->empty()) duration = std::max(duration, keys->back().time);
    }
    return duration;
}

void KeyedTrack::Show(float time) {
    if (!target) return;
    // `home` is set by now, since Seek calls FindHomes before any Show.
    if (!offset.empty()) target->SetAnchoredPosition(*home + BlendedValue(offset, time));
    if (!scale.empty()) target->SetScale(BlendedValue(scale, time));
    if (!rotation.empty()) target->SetRotation(BlendedValue(rotation, time).x);
    if (!alpha.empty()) {
        if (!alphaGroup || &alphaGroup->Owner() != target.Get()) alphaGroup = target->GetOrAdd<AlphaGroup>();
        // Curves such as overshoot pass 1 on their way.
        alphaGroup->alpha = Clamp01(BlendedValue(alpha, time).x);
    }
    // Held rather than blended, since any value between 0 and 1 would count as active.
    if (!active.empty()) target->SetActive(HeldValue(active, time).x != 0);
}

void KeyedTrack::FindHome() {
    // Only the first call counts: once an offset has been shown, the position includes it, and
    // taking it again would add up.
    if (target && !home) home = target->AnchoredPosition();
}

void KeyedClip::Fields(FieldVisitor& field) {
    field("track", tracks);
    field("loop", loop);
}

float KeyedClip::Duration() const {
    float duration = 0;
    for (const KeyedTrack& track : tracks) duration = std::max(duration, track.Duration());
    return duration;
}

void KeyedClip::FindHomes() {
    for (KeyedTrack& track : tracks) track.FindHome();
}

void KeyedClip::Seek(float seconds) {
    FindHomes();
    const float duration = Duration();
    // A loop of 2 seconds sought to 2.5 shows 0.5. Without a duration fmod would give NaN, so such
    // a loop is clamped like a clip that plays once, whose time stops exactly where IsOver turns
    // true.
    time = loop && duration > 0 ? std::fmod(seconds, duration) : std::min(seconds, duration);
    for (KeyedTrack& track : tracks) track.Show(time);
}
