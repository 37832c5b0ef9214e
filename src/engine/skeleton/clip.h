// A keyed movement of a rig: curves for the bones that it moves and steps for the switches that it sets.
// What a clip leaves out keeps the value it had, so a clip for one arm can play over a clip for the body.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/curve.h"

// A bone's place in its parent.
struct BonePose {
    float x = 0;
    float y = 0;
    float angle = 0;
    float scaleX = 1;
    float scaleY = 1;

    Affine Transform() const { return Affine::From({x, y}, angle, {scaleX, scaleY}); }
    // Turns the shorter way round.
    void BlendTowards(const BonePose& other, float weight);
};

inline constexpr std::array kBoneChannels{&BonePose::x, &BonePose::y, &BonePose::angle, &BonePose::scaleX,
                                          &BonePose::scaleY};

// How a value arrives at a key from the key before.
enum class Arrival {
    Smooth,  // Flows through the key, resting only where it turns back.
    Linear,
    Snap,    // Gathers speed all the way, as a swing does into the ball.
    Settle,  // Leaves at full speed and comes to rest.
};

struct BoneKey {
    float time = 0;
    float value = 0;
    Arrival arrival = Arrival::Smooth;
};

// A cycle's last key is taken to be its first, so that the motion flows across the seam.
Curve CurveThrough(std::span<const BoneKey> keys, bool isCycle);

struct RigClip {
    struct Motion {
        int bone = 0;
        float BonePose::*channel = nullptr;
        float lag = 0;
        Curve curve;
    };
    struct Choice {
        int switchIndex = 0;
        float time = 0;
        std::string value;
    };

    // `time` may run past the end, where the clip repeats or holds its last pose.
    void Pose(float time, bool loop, std::span<BonePose> bones) const;
    void Choose(float time, bool loop, std::span<std::string_view> switches) const;

    std::string name;
    float duration = 0;
    float mixDuration = 0;  // Seconds over which it fades in when it replaces another clip.
    std::vector<Motion> motions;
    std::vector<Choice> choices;  // In order of time.
};
