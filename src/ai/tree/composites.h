// The nodes with a list of children. A selector or sequence resumes at its running child and never looks back at the
// earlier ones. Only a selector tolerates an empty entry.
#pragma once

#include <vector>

#include "ai/tree/task.h"

namespace Core::BehaviourTree {

template <class T>
class Composite : public Task<T> {
public:
    std::vector<std::unique_ptr<Task<T>>> childs;
};

// Works on one child at a time.
template <class T>
class OrderedComposite : public Composite<T> {
public:
    int Order() const { return static_cast<int>(order); }

protected:
    void OnBegin(BehaviourTree<T>& /*tree*/) override { order = 0; }
    void OnEnd(BehaviourTree<T>& /*tree*/) override { order = 0; }
    void OnAbort(BehaviourTree<T>& tree) override {
        if (order < this->childs.size()) this->childs[order]->Abort(tree);
    }

    // The child that was running has been aborted since the last tick.
    bool LostRunningChild() const { return this->IsRunning() && !this->childs[order]->IsRunning(); }

    size_t order = 0;
};

// The first child that does not fail.
template <class T>
class Selector : public OrderedComposite<T> {
    Result OnUpdate(BehaviourTree<T>& tree) override {
        if (this->LostRunningChild()) ++this->order;
        for (; this->order < this->childs.size(); ++this->order) {
            Task<T>* child = this->childs[this->order].get();
            if (!child) continue;
            const Result result = child->Execute(tree);
            if (this->IsAborting()) return Result::FAILURE;
            if (result != Result::FAILURE) return result;
        }
        return Result::FAILURE;
    }
};

// Every child in turn, up to the first that fails.
template <class T>
class Sequance : public OrderedComposite<T> {
    Result OnUpdate(BehaviourTree<T>& tree) override {
        if (this->LostRunningChild()) return Result::FAILURE;
        for (; this->order < this->childs.size(); ++this->order) {
            const Result result = this->childs[this->order]->Execute(tree);
            if (this->IsAborting()) return Result::FAILURE;
            if (result != Result::SUCCESS) return result;
        }
        return Result::SUCCESS;
    }
};

// Every unfinished child on each tick. A failure ends it at once and leaves the other children as they are.
template <class T>
class Parallel : public Composite<T> {
    Result OnUpdate(BehaviourTree<T>& tree) override {
        Result outcome = Result::SUCCESS;
        for (const auto& child : this->childs) {
            if (child->IsRunning() != this->IsRunning()) continue;
            const Result result = child->Execute(tree);
            if (result == Result::FAILURE || this->IsAborting()) return Result::FAILURE;
            if (result == Result::RUNNING) outcome = Result::RUNNING;
        }
        return outcome;
    }
    void OnAbort(BehaviourTree<T>& tree) override {
        for (const auto& child : this->childs) child->Abort(tree);
    }
};

}  // namespace Core::BehaviourTree
