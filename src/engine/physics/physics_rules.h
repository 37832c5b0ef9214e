// Sets a scene's gravity and the pairs of layers that pass through each other, in place of the last scene's:
//
//     <PhysicsRules gravity="0,-30" ignore="Ball/Ball Ball_ColEnd/Human"/>
#pragma once

#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

class PhysicsRules final : public Component {
public:
    void Fields(FieldVisitor& field) override;
    void OnEnable() override;

    Vec2 gravity = kEarthGravity;
    std::vector<std::string> ignore;
};
