// The node protocol of a behaviour tree, generic over what the tree acts for. A run is `OnBegin`, an `OnUpdate` on
// every tick until one does not answer RUNNING, and exactly one `OnEnd`. Nodes reach their subject and the shared
// `Context` through the tree that they are handed.
#pragma once

#include <any>
#include <memory>

#include "ai/tree/context.h"

namespace Core::BehaviourTree {

enum class Result { SUCCESS, FAILURE, RUNNING };

template <class T>
class BehaviourTree;

template <class T>
class Task {
public:
    using Tree = BehaviourTree<T>;

    Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    virtual ~Task() = default;

    Result Execute(Tree& tree) {
        const Tick tick(*this);
        if (!isRunning) OnBegin(tree);
        const Result result = isAborting ? Result::FAILURE : OnUpdate(tree);
        if (isAborting) {
            OnEnd(tree);
            isRunning = false;
            return Result::FAILURE;
        }
        isRunning = result == Result::RUNNING;
        if (!isRunning) OnEnd(tree);
        return result;
    }

    // Inside the node's own tick this does not unwind: the hook returns by itself, and `Execute` then ends the run.
    void Abort(Tree& tree) {
        if (isAborting) return;
        if (isExecuting) {
            isAborting = true;
            OnAbort(tree);
        } else if (isRunning) {
            OnAbort(tree);
            isRunning = false;
            OnEnd(tree);
        }
    }

    // For handing a node data from outside its tree. A node that wants none ignores it.
    virtual void Take(const std::any& /*data*/) {}

    bool IsRunning() const { return isRunning; }
    bool IsAborting() const { return isAborting; }
    bool IsExecuting() const { return isExecuting; }

protected:
    virtual void OnBegin(Tree& /*tree*/) {}
    virtual Result OnUpdate(Tree& tree) = 0;
    virtual void OnEnd(Tree& /*tree*/) {}
    virtual void OnAbort(Tree& /*tree*/) {}

private:
    // Lowers the flags however the tick ends, so that one exception does not jam the node for good.
    struct Tick {
        explicit Tick(Task& task) : task(task) { task.isExecuting = true; }
        ~Tick() { task.isAborting = task.isExecuting = false; }

        Task& task;
    };

    bool isRunning = false;
    bool isAborting = false;
    bool isExecuting = false;
};

template <class T>
class Condition {
public:
    virtual ~Condition() = default;

    virtual bool Evaluate(T subject) const = 0;
};

template <class T>
class BehaviourTree {
public:
    Result Execute() { return root ? root->Execute(*this) : Result::SUCCESS; }
    void Abort() {
        if (root) root->Abort(*this);
    }

    T subject{};
    Context context;
    std::unique_ptr<Task<T>> root;
};

}  // namespace Core::BehaviourTree
