// Keeps a child of a player, such as its shadow, down on the floor while the player jumps, the smaller the higher.
#pragma once

#include "engine/scene/component.h"

namespace InGame {

class Human;

class FloorMark final : public Component {
public:
    void Fields(FieldVisitor& field) override;
    bool OnlyShows() const override { return true; }

private:
    void OnCreate() override;
    void OnStep() override;

    float shrinkPerUnit = 0;
    Ref<Human> human;
};

}  // namespace InGame
