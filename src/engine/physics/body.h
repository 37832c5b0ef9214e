// Makes an object and the colliders under it one rigid body. A dynamic body falls and bounces; a kinematic one only
// follows its velocity and passes through everything, though it still reports what it touches.
// Writing the object's position puts the body there at once, touching nothing on the way; `MoveTo` travels there.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class Body final : public Component {
public:
    // In the world.
    Vec2 Position() const;
    // Goes there now; the next step reports whatever lay on the way.
    void MoveTo(Vec2 position);
    // Like writing the position, but not drawn on its way either.
    void Teleport(Vec2 position);

    Vec2 Velocity() const { return velocity; }
    // Also drops an impulse that has not been given yet.
    void SetVelocity(Vec2 value);
    // Degrees a second, counter-clockwise; a dynamic body keeps at most 18000.
    float AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(float value) { angularVelocity = value; }

    // Given over the course of the next step, so that an impulse added on every step acts as a steady force.
    void AddImpulse(Vec2 value) { impulse += value; }

    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool value) { kinematic = value; }

    // The world's gravity times `gravityScale`.
    Vec2 Gravity() const;

    void Fields(FieldVisitor& field) override;
    void OnEnable() override;
    void OnDisable() override;

    float mass = 1;
    float gravityScale = 1;
    float angularDrag = 0;

private:
    friend class ContactTracker;
    friend class Physics;
    friend class Solver;

    struct Waypoint {
        Vec2 position{};
        Vec2 velocity{};  // on the way there
    };

    // Makes the path end where the body is, starting it afresh if the body was put elsewhere.
    void AnchorPath();
    void Coast(float seconds);
    void RenewColliders();

    bool kinematic = false;
    Vec2 velocity{};
    float angularVelocity = 0;
    Vec2 impulse{};

    std::vector<Waypoint> path;    // since the last step
    std::size_t unsolvedLegs = 0;  // the path's first legs, which no solver kept out of obstacles
};
