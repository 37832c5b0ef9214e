// The questions that a player's tree can ask about the running match. All answer false outside a 3-vs-3 match.
#pragma once

#include "ai/behaviour_tree_component.h"
#include "data/enums/position_type.h"

// Nobody in the subject's team is steered by hand.
class Cnd_AITeam final : public PlayerCondition {
public:
    bool Evaluate(Object* subject) const override;
};

// The subject is the user's player on automatic control, and the sliding button has just been pressed.
class Cnd_Auto_Flag_Sliding final : public PlayerCondition {
public:
    bool Evaluate(Object* subject) const override;
};

// The last toucher, of either team, plays this position.
class Cnd_LastTouch_Position final : public PlayerCondition {
public:
    bool Evaluate(Object* subject) const override;

    ePositionType position = ePositionType::Max;
};
