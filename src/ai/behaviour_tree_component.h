// Holds a player's behaviour tree, whose subject is the player's object. The match ticks the trees itself, once a
// physics step and only for players under AI control, so its players turn `isTick` off.
#pragma once

#include "ai/tree/task.h"
#include "engine/scene/component.h"

using PlayerTree = Core::BehaviourTree::BehaviourTree<Object*>;
using PlayerTask = Core::BehaviourTree::Task<Object*>;
using PlayerCondition = Core::BehaviourTree::Condition<Object*>;

class BehaviourTreeComponent final : public Component {
public:
    PlayerTree& BehaviourTree() { return behaviourTree; }

    void Fields(FieldVisitor& field) override { field("isTick", isTick); }

    bool isTick = true;  // Executes the tree once a frame. Off at a frame, it stays off.

private:
    void OnCreate() override;
    void OnFrame() override;

    PlayerTree behaviourTree;
};
