/*
 * Works out the velocity and spin that a hit gives the ball from a list of data terms. Each term
 * reads one input, such as the contact's offset or the distance from the net, and turns it into a
 * value between or beyond its two ends. `LaunchTerms` gathers the values, and `CalcVelocity`
 * combines them and mirrors the result for the right team. Terms that read court lines need a
 * running match.
 */
#include "app/game_manager.h"
#include "app/kt_util.h"
#include "data/tables/ball_physics_info.h"
#include "match/game_template.h"

namespace {

// In degrees a second, so 50 turns a second either way.
constexpr float kMaxSpin = 18000;
constexpr float kHighestHit = 10;
// The attack-line input runs from this far behind the inner attack line to this far in front of it.
constexpr float kAttackLineReach = 6;

struct Contact {
    float radius = 0;
    Vec2 ballPos{};
    Vec2 offset{};
};

// Sums start at 0 and factors at 1, so an output that no term names has no effect.
struct LaunchTerms {
    void Apply(BallPhysicsInfo::PhysicsType output, float value) {
        using enum BallPhysicsInfo::PhysicsType;
        // clang-format off
        switch (output) {
            case ANGLE:        angle += value; break;
            case FORCE:        force += value; break;
            case TORQUE:       torque += value; break;
            case MULTI_FORCE:  forceFactor *= value; break;
            case MULTI_TORQUE: torqueFactor *= value; break;
            case FORCE_X:      push.x += value; break;
            case FORCE_Y:      push.y += value; break;
        }
        // clang-format on
    }

    float angle = 0;
    float force = 0;
    float torque = 0;
    float forceFactor = 1;
    float torqueFactor = 1;
    Vec2 push{};
};

// 0 to 180 degrees.
float AngleToPlusX(Vec2 offset) { return Length(offset) < 1e-15f ? 0 : std::abs(AngleOf(offset)); }

// The offsets run on beyond a term's two ends; the places on the court stop at them.
float ValueOf(const BallPhysicsInfo& term, const Contact& contact) {
    using enum BallPhysicsInfo::EnvironmentType;
    // A share of 0 gives `minValue` and 1 gives `maxValue`.
    const auto at = [&](float share) { return Mix(term.minValue, term.maxValue, share); };
    // Looked up only when a term asks, so the other terms work without a match.
    const auto court = []() -> const InGame::GameTemplate& { return *GameManager::Instance().game(); };
    const float fromNet = std::abs(contact.ballPos.x);
    switch (term.environmentType) {
        case RANDOM: return SharedRandom().Range(term.minValue, term.maxValue);
        // With a radius of 0.256, an offset of 0 gives a share of 0.5 and one of 0.128 gives 0.75.
        case OFFSET_X: return at(KtUtil::InverseLerp(-contact.radius, contact.radius, contact.offset.x));
        case OFFSET_Y: return at(KtUtil::InverseLerp(-contact.radius, contact.radius, contact.offset.y));
        // A hit at the centre gives 1, one at the edge 0, and one further out a negative share.
        case OFFSET_CENTER: return at(KtUtil::InverseLerp(contact.radius, 0, Length(contact.offset)));
        // Along plus x the share is 1, straight up or down 0.5, and along minus x 0.
        case OFFSET_ANGLE: return at(KtUtil::InverseLerp(180, 0, AngleToPlusX(contact.offset)));
        case GLOBAL_X: return at(InverseLerp(court().courtEndLinePosX, 0, fromNet));
        case GLOBAL_Y: return at(InverseLerp(0, kHighestHit, std::abs(contact.ballPos.y)));
        case ATTACKLINE_INSIDE: {
            const float line = court().attackLineInsidePosX;
            // With the line at 3 the range runs from 9 to -3, so the line itself gives 0.5 and the
            // net 0.75.
            return at(InverseLerp(line + kAttackLineReach, line - kAttackLineReach, fromNet));
        }
    }
    return 0;
}

}  // namespace

BallLaunch BallPhysicsInfoGroup::CalcVelocity(float radius, Vec2 ballPos, Vec2 offset, float velocity_mag,
                                              float angulerVelocity, bool isLeftTeam) const {
    LaunchTerms sum;
    for (const BallPhysicsInfo& term : ballPhysicsInfo)
        sum.Apply(term.physicsType, ValueOf(term, {radius, ballPos, offset}));

    const bool hasOwnForce = sum.force > 0 || sum.push.x > 0 || sum.push.y > 0;
    // The incoming speed is kept only if no term supplies a positive force or push.
    const float speed = !hasOwnForce && velocity_mag > 0 ? velocity_mag : sum.force;
    // The push joins before the factor, so MULTI_FORCE scales it too.
    const Vec2 velocity = sum.forceFactor * (sum.push + speed * DirectionOf(sum.angle));

    // The terms are written for the left team; a spin that the ball brought along is not mirrored.
    const float side = isLeftTeam ? 1 : -1;
    // A sum of 0 means that the ball keeps the spin it came with, though MULTI_TORQUE still scales
    // it.
    const float spin = sum.torque != 0 ? side * sum.torque : angulerVelocity;
    // A left-team velocity of (5, 8) becomes (-5, 8) for the right. The limit comes last, so it
    // holds for the scaled spin.
    return {{side * velocity.x, velocity.y}, std::clamp(spin * sum.torqueFactor, -kMaxSpin, kMaxSpin)};
}
