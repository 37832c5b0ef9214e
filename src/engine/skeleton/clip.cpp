/*
 * Builds curves through keys, and samples a clip's curves and timed choices into bones and
 * switches that the caller provides. `CurveThrough` settles the slopes once, so `Pose` only has to
 * evaluate. `Pose` and `Choose` wrap time alike, but only `Pose` takes a motion's lag into
 * account.
 */
#include "engine/skeleton/clip.h"

namespace {

// The keys need different times, since their distance is the divisor.
float Slope(const BoneKey& from, const BoneKey& to) { return (to.value - from.value) / (to.time - from.time); }

// The harmonic mean never makes a curve overshoot its keys.
float SlopeBetween(float before, float after) { return before * after > 0 ? 2 * before * after / (before + after) : 0; }

float SmoothSlope(std::span<const BoneKey> keys, size_t i, bool isCycle) {
    const size_t last = keys.size() - 1;
    if (i > 0 && i < last) return SlopeBetween(Slope(keys[i - 1], keys[i]), Slope(keys[i], keys[i + 1]));
    // Both ends of a cycle get this same slope, so the seam has no kink; other curves start and
    // end flat.
    return isCycle ? SlopeBetween(Slope(keys[last - 1], keys[last]), Slope(keys[0], keys[1])) : 0;
}

float WithinPass(float time, float duration, bool loop) {
    // Rounding down also wraps times below zero, which a lag causes early on: -0.25 in a pass of 1
    // becomes 0.75.
    return loop && duration > 0 ? time - std::floor(time / duration) * duration : time;
}

}  // namespace

void BonePose::BlendTowards(const BonePose& other, float weight) {
    // Brings the angle within half a turn of the other: from 350 towards 10 it becomes -10, so
    // halfway is 0.
    angle = other.angle + std::remainder(angle - other.angle, 360.0f);
    for (const auto channel : kBoneChannels) this->*channel = Mix(this->*channel, other.*channel, weight);
}

Curve CurveThrough(std::span<const BoneKey> keys, bool isCycle) {
    std::vector<Curve::Key> result;
    for (const BoneKey& key : keys) result.push_back({key.time, key.value});

    for (size_t i = 1; i < keys.size(); ++i) {
        const float slope = Slope(keys[i - 1], keys[i]);
        float& leaving = result[i - 1].outSlope;
        float& arriving = result[i].inSlope;
        switch (keys[i].arrival) {
            case Arrival::Smooth:
                leaving = SmoothSlope(keys, i - 1, isCycle);
                arriving = SmoothSlope(keys, i, isCycle);
                break;
            case Arrival::Linear: leaving = arriving = slope; break;
            case Arrival::Snap: arriving = 2 * slope; break;
            case Arrival::Settle: leaving = 2 * slope; break;
        }
    }
    return Curve(std::move(result));
}

void RigClip::Pose(float time, bool loop, std::span<BonePose> bones) const {
    for (const Motion& motion : motions) {
        bones[motion.bone].*motion.channel = motion.curve.Evaluate(WithinPass(time - motion.lag, duration, loop));
    }
}

void RigClip::Choose(float time, bool loop, std::span<std::string_view> switches) const {
    time = WithinPass(time, duration, loop);
    for (const Choice& choice : choices) {
        // Relies on the order of time; of several choices for one switch, the last one due wins.
        if (choice.time > time) return;
        switches[choice.switchIndex] = choice.value;
    }
}
