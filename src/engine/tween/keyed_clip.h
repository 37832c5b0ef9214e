// A short animation of some objects, authored in XML as one <track> for each:
//
//     <track target="Star" scale="0.2:0 0.6:1:overshoot" alpha="0.2:0 0.3:1" offset="0.2:0,-80 0.6:0"/>
//
// A key is "time:value" or "time:value:curve"; the curve, by default an ease-out, shapes the way to that key.
// `offset` counts from where the layout put the target, `alpha` fades its group, and `active` switches at its keys.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/fields.h"
#include "engine/tween/curve.h"

class AlphaGroup;
class Object;

struct ClipKey {
    float time = 0;
    Vec2 value{};  // a single number is in both
    Curve ease = Curve::EaseOut();
};

void ParseValue(std::string_view text, ClipKey& key);

class KeyedTrack {
public:
    void Fields(FieldVisitor& field);

    float Duration() const;
    void FindHome();
    void Show(float time);

private:
    Ref<Object> target;
    std::vector<ClipKey> offset;
    std::vector<ClipKey> scale;
    std::vector<ClipKey> rotation;
    std::vector<ClipKey> alpha;
    std::vector<ClipKey> active;
    std::optional<Vec2> home;
    // Found once, as the clip sets its alpha every frame; a copy of the track finds its own target's.
    Ref<AlphaGroup> alphaGroup;
};

class KeyedClip {
public:
    void Fields(FieldVisitor& field);

    // Up to the last key.
    float Duration() const;
    bool IsOver() const { return !loop && time >= Duration(); }

    // Takes the places that offsets count from, once. Clips that share a target do so before any of them plays.
    void FindHomes();
    void Seek(float seconds);
    void Advance(float seconds) { Seek(time + seconds); }

private:
    std::vector<KeyedTrack> tracks;
    bool loop = false;
    float time = 0;
};
