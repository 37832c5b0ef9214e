// A record of a match scene's main pieces for whoever inspects the scene. The rules read none of it.
#pragma once

#include "engine/scene/component.h"

namespace InGame {

class WorldInfo final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    Ref<Object> LeftTeam;
    Ref<Object> RightTeam;
    Ref<Object> Ball;
    Ref<Object> Trajectory;
    Ref<Object> Stadium;
    float gravity = 30;
    float blockLine = 0.75f;
    float receivePosX = -5;
};

}  // namespace InGame
