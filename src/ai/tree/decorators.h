// The nodes with one child, which they guard, repeat or interrupt. The child and the condition must be set.
#pragma once

#include "ai/tree/task.h"

namespace Core::BehaviourTree {

template <class T>
class Decorator : public Task<T> {
public:
    std::unique_ptr<Task<T>> task;

protected:
    Result OnUpdate(BehaviourTree<T>& tree) override { return task->Execute(tree); }
    void OnAbort(BehaviourTree<T>& tree) override { task->Abort(tree); }
};

template <class T>
class ConditionalDecorator : public Decorator<T> {
public:
    std::unique_ptr<Condition<T>> condition;

protected:
    bool Holds(const BehaviourTree<T>& tree) const { return condition->Evaluate(tree.subject); }
};

// Starts the child only when the condition holds, and then lets it finish.
template <class T>
class If : public ConditionalDecorator<T> {
    Result OnUpdate(BehaviourTree<T>& tree) override {
        if (!this->task->IsRunning() && !this->Holds(tree)) return Result::FAILURE;
        return this->task->Execute(tree);
    }
};

// Runs the child over and over for as long as the condition holds. It never succeeds.
template <class T>
class While : public ConditionalDecorator<T> {
    Result OnUpdate(BehaviourTree<T>& tree) override {
        if (this->Holds(tree)) {
            this->task->Execute(tree);
            if (!this->IsAborting()) return Result::RUNNING;
        }
        this->task->Abort(tree);
        return Result::FAILURE;
    }
};

// Cuts the child short on any tick on which the condition holds.
template <class T>
class ConditionedAbort : public ConditionalDecorator<T> {
    Result OnUpdate(BehaviourTree<T>& tree) override {
        if (!this->Holds(tree)) return this->task->Execute(tree);
        this->task->Abort(tree);
        return Result::FAILURE;
    }
};

// Runs the child so many times, whatever it answers, and in one tick if it can.
template <class T>
class Repeat : public Decorator<T> {
public:
    int Order() const { return order; }

    int loopCount = 0;

private:
    void OnBegin(BehaviourTree<T>& /*tree*/) override { order = 0; }
    void OnEnd(BehaviourTree<T>& /*tree*/) override { order = 0; }
    Result OnUpdate(BehaviourTree<T>& tree) override {
        for (; order < loopCount; ++order) {
            const Result result = this->task->Execute(tree);
            if (this->IsAborting()) return Result::FAILURE;
            if (result == Result::RUNNING) return Result::RUNNING;
        }
        return Result::SUCCESS;
    }

    int order = 0;
};

}  // namespace Core::BehaviourTree
