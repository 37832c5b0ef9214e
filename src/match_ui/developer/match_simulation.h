// The components that a match simulator would be built from. They hold data only.
#pragma once

#include "data/enums/position_type.h"
#include "engine/scene/component.h"

namespace InGame {
class Human;
}

class MatchSimulation final : public Component {};

class SimulationHuman final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    Ref<MatchSimulation> simulation;
    ePositionType position = ePositionType::Max;
    Ref<InGame::Human> human;
};
