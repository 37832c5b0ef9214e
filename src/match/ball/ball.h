// The ball. It rides on the server's hand until the serve, bends its free flight by its spin, and carries the state of
// a skill shot. It never decides a velocity: hits and scripted flights write to its body.
#pragma once

#include <optional>

#include "engine/physics/body.h"

struct SkillData;

namespace InGame {

class BallYMover;
class Human;
struct ServeState;

// BEGIN from a skill's strike to the first touch after it, END until the touch after that; Max without a skill shot.
NAMED_ENUM(eSkillStep, BEGIN, END, Max);

class Ball final : public Component {
public:
    // Whether this is a ball in play, whose contacts count.
    static bool IsLive(const Object& object);
    void SetLayer(bool isBall);

    // While a script moves the ball it is kinematic and feels neither gravity nor spin. Being taken in hand ends that.
    void SetScripted(bool value);
    bool IsScripted() const { return isScripted; }

    // After a jump to another place, so that no streak joins the two.
    void ClearTrails();

    // The acceleration that a spin, in degrees a second, gives to a flight.
    Vec2 SpinAcceleration(Vec2 velocity, float angularVelocity) const {
        return magnusCoefficient * angularVelocity * Vec2{-velocity.y, velocity.x};
    }

    void Fields(FieldVisitor& field) override;
    int Order() const override;

    Ref<Body> rb;
    float radius = 0.256f;  // Court units.
    // For each degree a second of spin, the share of the speed that the ball gains sideways each second.
    float magnusCoefficient = 0.0001f;
    int idx = -1;           // Its number in a pool of balls.
    bool isUpBall = false;  // Still rising from a dig or a slide.
    Ref<BallYMover> ballYMover;

    // Where and at what game time a scripted flight ends; 0 without one.
    float dropX = 0;
    float dropTime = 0;

    eSkillStep skillStep = eSkillStep::Max;
    bool isSkillTrajectory = false;
    bool isLeftTeamATK = false;
    Ref<Human> skillHuman;
    const SkillData* skillData = nullptr;
    Vec2 Reflect{};  // The shot's rebound from the floor in court units a second, as for the left team.

private:
    void OnCreate() override;
    void OnStep() override;

    // None while nobody holds the ball.
    static std::optional<Vec2> HandPosition(const ServeState* serving);
    void StayAt(Vec2 hand);
    void Fly();

    bool isScripted = false;
};

}  // namespace InGame
