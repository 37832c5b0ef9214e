/*
 * Ticks small behaviour trees whose leaves write each hook call into a string, then compares that
 * string and the tick's result with what is expected. A test plants a root over probes, which the
 * tree then owns, and keeps plain pointers to them so that it can change a probe's answer between
 * ticks. Each tick empties the string first, so an expectation covers that tick alone; an abort
 * made between ticks is read from the string directly.
 */
#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "ai/tree/composites.h"
#include "ai/tree/decorators.h"
#include "ai/tree/leaves.h"

namespace {

using namespace Core::BehaviourTree;
using enum Result;
using Tree = BehaviourTree<std::string*>;

// Writes its hooks to the subject: "a(" begin, "a" update, "a!" abort, "a)" end.
struct Probe : Task<std::string*> {
    Probe(char name, Result answer) : name(name), answer(answer) {}

    void OnBegin(Tree& tree) override {
        Note(tree, "( ");
        // Aborting from inside the begin hook is how a probe declines: the tick then gives FAILURE
        // and the update hook is skipped, whatever `answer` holds.
        if (refuses) Abort(tree);
    }
    Result OnUpdate(Tree& tree) override {
        Note(tree, " ");
        if (duringUpdate) duringUpdate();
        return answer;
    }
    void OnAbort(Tree& tree) override { Note(tree, "! "); }
    void OnEnd(Tree& tree) override {
        Note(tree, ") ");
        endedInsideTick = IsExecuting() || IsRunning();
    }
    void Note(Tree& tree, const char* mark) const { (*tree.subject += name) += mark; }

    char name;
    Result answer;
    bool refuses = false;
    bool endedInsideTick = false;
    std::function<void()> duringUpdate;
};

struct Switch : Condition<std::string*> {
    explicit Switch(const bool& isOn) : isOn(isOn) {}
    bool Evaluate(std::string* /*subject*/) const override { return isOn; }

    // A reference to the fixture's flag, so turning `holds` changes the planted condition's next
    // answer without planting again.
    const bool& isOn;
};

class BehaviourTreeTest : public testing::Test {
protected:
    BehaviourTreeTest() { tree.subject = &trace; }

    // A root over the probes a, b, c... with these answers.
    template <template <class> class Node>
    Node<std::string*>& Plant(std::initializer_list<Result> answers) {
        auto node = std::make_unique<Node<std::string*>>();
        // These pointers dangle once the old root is replaced below, so the list starts afresh
        // with each planting.
        probes.clear();
        for (const Result answer : answers) {
            auto probe = std::make_unique<Probe>('a' + probes.size(), answer);
            probes.push_back(probe.get());
            if constexpr (requires { node->childs; }) node->childs.push_back(std::move(probe));
            // There is one slot only: a second answer would destroy the first probe while `probes`
            // still points to it.
            if constexpr (requires { node->task; }) node->task = std::move(probe);
        }
        if constexpr (requires { node->condition; }) node->condition = std::make_unique<Switch>(holds);
        auto& planted = *node;
        tree.root = std::move(node);
        return planted;
    }

    std::pair<Result, std::string> Tick() {
        trace.clear();
        const Result result = tree.Execute();
        return {result, trace};
    }
    static std::pair<Result, std::string> Gives(Result result, std::string hooks) { return {result, hooks}; }

    Tree tree;
    std::string trace;
    std::vector<Probe*> probes;
    bool holds = true;
};

TEST_F(BehaviourTreeTest, ARefusalRunsAbortAndEndOnEveryTick) {
    Plant<Selector>({RUNNING});
    probes[0]->refuses = true;
    EXPECT_EQ(Tick(), Gives(FAILURE, "a( a! a) "));
    EXPECT_EQ(Tick(), Gives(FAILURE, "a( a! a) "));
    EXPECT_TRUE(probes[0]->endedInsideTick);
}

TEST_F(BehaviourTreeTest, AnAbortBetweenTicksEndsOnlyWhatRuns) {
    Plant<Selector>({FAILURE, RUNNING, RUNNING});
    Tick();
    trace.clear();
    tree.Abort();
    // The second abort must write nothing. By then a has failed and ended, b was ended by the
    // first abort, and c was never begun.
    tree.Abort();
    EXPECT_EQ(trace, "b! b) ");
    EXPECT_FALSE(probes[1]->endedInsideTick);
    EXPECT_EQ(Tick(), Gives(RUNNING, "a( a a) b( b "));
}

TEST_F(BehaviourTreeTest, ALeafThatAbortsItsOwnTreeEndsOnceAndNoSiblingRuns) {
    Plant<Selector>({RUNNING, SUCCESS});
    Tick();
    probes[0]->duringUpdate = [this] {
        tree.Abort();
        tree.Abort();
    };
    // The update still returned RUNNING, but the abort wins: the tick fails and b, which would
    // have succeeded, is not begun.
    EXPECT_EQ(Tick(), Gives(FAILURE, "a a! a) "));
    EXPECT_FALSE(probes[0]->IsRunning() || tree.root->IsRunning());
}

TEST_F(BehaviourTreeTest, ASelectorNeverLooksBackButASequenceGivesUp) {
    Plant<Selector>({FAILURE, RUNNING, SUCCESS});
    Tick();
    probes[0]->answer = SUCCESS;
    EXPECT_EQ(Tick(), Gives(RUNNING, "b "));
    // Only the child is aborted, not the tree: the selector moves on to c, while the sequence
    // below fails one tick and then starts again from a.
    probes[1]->Abort(tree);
    EXPECT_EQ(Tick(), Gives(SUCCESS, "c( c c) "));

    Plant<Sequance>({SUCCESS, RUNNING, SUCCESS});
    EXPECT_EQ(Tick(), Gives(RUNNING, "a( a a) b( b "));
    probes[1]->Abort(tree);
    EXPECT_EQ(Tick(), Gives(FAILURE, ""));
    probes[1]->answer = SUCCESS;
    EXPECT_EQ(Tick(), Gives(SUCCESS, "a( a a) b( b b) c( c c) "));
}

TEST_F(BehaviourTreeTest, AParallelResumesTheUnfinishedAndAFailureLeavesThemRunning) {
    Plant<Parallel>({RUNNING, SUCCESS});
    EXPECT_EQ(Tick(), Gives(RUNNING, "a( a b( b b) "));
    EXPECT_EQ(Tick(), Gives(RUNNING, "a "));

    Plant<Parallel>({RUNNING, FAILURE, SUCCESS});
    EXPECT_EQ(Tick(), Gives(FAILURE, "a( a b( b b) "));
    // The parallel has already failed, so this abort does not reach a, which goes on counting as
    // running.
    tree.Abort();
    EXPECT_TRUE(probes[0]->IsRunning());
}

TEST_F(BehaviourTreeTest, TheGuardsDifferWhenTheirConditionTurns) {
    Plant<If>({RUNNING});
    Tick();
    holds = false;
    EXPECT_EQ(Tick(), Gives(RUNNING, "a "));
    // The condition of an If is looked at only on starting, so it takes an abort before the false
    // condition is noticed.
    tree.Abort();
    EXPECT_EQ(Tick(), Gives(FAILURE, ""));

    // `holds` is still false here, which is what lets this guard's task run; turning it true
    // aborts the task.
    Plant<ConditionedAbort>({RUNNING});
    Tick();
    holds = true;
    EXPECT_EQ(Tick(), Gives(FAILURE, "a! a) "));
    EXPECT_EQ(Tick(), Gives(FAILURE, ""));

    Plant<While>({SUCCESS});
    EXPECT_EQ(Tick(), Gives(RUNNING, "a( a a) "));
    probes[0]->answer = RUNNING;
    Tick();
    holds = false;
    EXPECT_EQ(Tick(), Gives(FAILURE, "a! a) "));
}

TEST_F(BehaviourTreeTest, RepeatCountsFailuresAsRoundsAndResumesItsRound) {
    auto& repeat = Plant<Repeat>({FAILURE});
    // With `loopCount` untouched there are no rounds to play, so it succeeds without beginning the
    // probe.
    EXPECT_EQ(Tick(), Gives(SUCCESS, ""));
    repeat.loopCount = 2;
    probes[0]->answer = RUNNING;
    EXPECT_EQ(Tick(), Gives(RUNNING, "a( a "));
    probes[0]->answer = FAILURE;
    // The first round resumes without a new begin and fails, and the second runs whole in the same
    // tick.
    EXPECT_EQ(Tick(), Gives(SUCCESS, "a a) a( a a) "));
}

}  // namespace
