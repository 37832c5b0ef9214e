// The standing sets of a side's second touch. These tasks only bring the setter to the ball: where the set flies is
// decided by the match at the touch, from what the blackboard then holds.
#pragma once

#include "ai/tasks/human_task.h"

namespace InGame {

class SetterTask : public HumanTask {
protected:
    void Aborted() override;
    void Ended() override { Leave(context->buffers); }

    // The side has had one touch, and this player may take the second.
    bool IsSetDue(const Human& player) const;
    // Whether the player can be under the ball in time.
    bool Calc_Properties(const Human& player) const;
    void Start();
    Result WalkAndSet();

private:
    bool hasArrived = false;
};

// Every player's task makes the same choice of a setter, and only the chosen one's goes on.
class Task_Human_Action_Toss final : public SetterTask {
    bool Accepts() override;
    Result Update() override;

    const Human* GetChoiceHuman() const;
    bool IsAbleThisTask(const Human& player) const;

    static constexpr ePositionType prioritys[] = {ePositionType::S, ePositionType::MB, ePositionType::WS};
};

// Calls a back attacker.
class Task_Human_Action_BackToss final : public SetterTask {
public:
    void Fields(FieldVisitor& field) { field("backLineX", backLineX); }

    float backLineX = 0;  // The dig must come down this near the net.

private:
    bool Accepts() override;
    Result Update() override { return WalkAndSet(); }
    void Ended() override;

    bool IsAbleThisTask() const;
};

}  // namespace InGame
