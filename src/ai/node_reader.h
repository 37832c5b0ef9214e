// The classes that a tree text may name, and how one is made from its JSON object.
// The generic nodes appear under these names, with the player's object as their subject.
#pragma once

#include "ai/behaviour_tree_component.h"
#include "ai/tree/composites.h"
#include "ai/tree/decorators.h"
#include "ai/tree/leaves.h"
#include "engine/core/json.h"

using Task_Success = Core::BehaviourTree::Success<Object*>;
using Task_Failure = Core::BehaviourTree::Failure<Object*>;
using Task_Selector = Core::BehaviourTree::Selector<Object*>;
using Task_Sequance = Core::BehaviourTree::Sequance<Object*>;
using Task_Parallel = Core::BehaviourTree::Parallel<Object*>;
using Task_Conditioned = Core::BehaviourTree::Conditioned<Object*>;
using Task_ConditionedAbort = Core::BehaviourTree::ConditionedAbort<Object*>;
using Task_If = Core::BehaviourTree::If<Object*>;
using Task_While = Core::BehaviourTree::While<Object*>;
using Task_Repeat = Core::BehaviourTree::Repeat<Object*>;

// A leaf that succeeds, with a label for whoever reads the text.
class Task_Log final : public Task_Success {
public:
    void Fields(FieldVisitor& field) { field("log", log); }

    std::string log;
};

// Throws for an unknown class, a condition in place of a node, and a node that lacks its child or its condition.
std::unique_ptr<PlayerTask> ReadNode(const Json& json);
