// The leaves that need nothing of a game: two fixed answers, and the answer of a condition.
#pragma once

#include "ai/tree/task.h"

namespace Core::BehaviourTree {

template <class T>
class Success : public Task<T> {
    Result OnUpdate(BehaviourTree<T>& /*tree*/) override { return Result::SUCCESS; }
};

template <class T>
class Failure : public Task<T> {
    Result OnUpdate(BehaviourTree<T>& /*tree*/) override { return Result::FAILURE; }
};

template <class T>
class Conditioned : public Task<T> {
public:
    std::unique_ptr<Condition<T>> condition;

private:
    Result OnUpdate(BehaviourTree<T>& tree) override {
        return condition->Evaluate(tree.subject) ? Result::SUCCESS : Result::FAILURE;
    }
};

}  // namespace Core::BehaviourTree
