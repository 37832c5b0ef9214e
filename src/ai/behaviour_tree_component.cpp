/*
 * Gives the tree its subject at creation, then executes it from the frame hook while isTick holds.
 */
#include "ai/behaviour_tree_component.h"

REGISTER_COMPONENT(BehaviourTreeComponent);

void BehaviourTreeComponent::OnCreate() { behaviourTree.subject = &Owner(); }

void BehaviourTreeComponent::OnFrame() {
    if (!isTick) return LeaveHook();
    behaviourTree.Execute();
}
