// Shows on a player that the skill is ready: a burst and a sound when the gauge fills, and a glow while it stays full.
#pragma once

#include "engine/scene/component.h"

namespace InGame {

class Human;

class HumanFxController final : public Component {
public:
    void Fields(FieldVisitor& field) override { field.Optional("_human", _human); }
    bool OnlyShows() const override { return true; }

private:
    void OnFrame() override;
    void ShowSkillReady();

    Ref<Human> _human;
    Ref<Object> skillReadyFx;
    bool wasFull = false;
};

}  // namespace InGame
