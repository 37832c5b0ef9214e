// The bench for tuning flights and hit rules by hand (`--scene bench`). It plays no rally: keys place and launch the
// ball, and move a contact point round the player's hand to show what the rule under test makes of it.
#pragma once

#include <set>

#include "data/tables/ball_physics_info.h"
#include "match/game_template.h"

class Body;
enum class Key;

namespace InGame {

class Game_Debug final : public GameTemplate {
public:
    void Init() override {}
    void OnCollisionBall_Human(Human& /*human*/, const HumanContact& /*contact*/) override {}
    void OnCollisionBall_Wall() override {}
    void OnCollisionBall_Court(const CourtContact& /*contact*/) override {}
    void Fields(FieldVisitor& field) override;

    // The launch.
    Vec2 startPos{};
    Vec2 velocity{};
    float angularVelocity = 0;

    // The hit zone and the contact point, from the player.
    Vec2 controlBallCenterPos{};
    Vec2 controlBallPos{};
    float radius = 0.7f;
    BallPhysicsInfoGroup ballPhysicsInfoGroup;

    // The aimed hit.
    Vec2 controlStartPos{};
    Vec2 controlVelocity{};
    float controlAngularVelocity = 0;

    bool isHandBall = false;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnStep() override;

    void HandleLaunchKeys(const std::set<Key>& keys);
    void AimHit();
    void ThrowSet();
    void Hang(Vec2 position);
    void Launch(Vec2 position, Vec2 withVelocity, float spin);

    Ref<Body> rb;
    // A frame may have no step or several, so a press waits here for exactly one.
    std::set<Key> pressed;
    bool isSpaceReleased = false;
};

}  // namespace InGame
