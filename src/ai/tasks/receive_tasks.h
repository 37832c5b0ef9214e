// The digs: of a ball that the other side sent over, at the press of the sliding button, and of a third touch that
// nobody could attack.
#pragma once

#include "ai/tasks/human_task.h"

namespace InGame {

// Every player's task makes the same choice of a receiver for the team, and only the chosen one's goes on.
class Task_Human_Action_Receive final : public HumanTask {
    bool Accepts() override;
    Result Update() override;
    void Aborted() override { CancelReceive(); }
    void Ended() override;

    const Human* GetChoiceHuman();
    bool IsAbleThisTask(const Human& player) const;
    // Whether the player can be in time, on foot or by a dive. Leaves its times in the fields.
    bool Calc_Properties(const Human& player);
    const Human* NearestToDrop() const;
    void ListManualReceiver(Human& player) const;
    bool ComesOffBlock() const { return game->lastTouchHumanActions.Contains(BLOCKING); }
    void StartDig();

    static constexpr ePositionType prioritys[] = {ePositionType::WS, ePositionType::MB, ePositionType::S};

    bool isStarted = false;
    int ballCountOld = 0;
    float _time = 0;
    bool isSliding = false;  // Chosen as the nearest, and allowed to dive.
    // Of whoever was judged last, which may be a team mate.
    float _fallEndTime = 0;
    float _moveEndTime = 0;
    float _slidingArrivalTime = 0;
    float _slidingWaitTime = 0;
};

class Task_Human_Action_Sliding final : public HumanTask {
    bool Accepts() override;
    Result Update() override;
};

class Task_Human_Action_Revival final : public HumanTask {
    bool Accepts() override;
    Result Update() override;
    void Aborted() override { CancelReceive(); }
    void Ended() override { Queue(RECEIVE_STOP); }
};

}  // namespace InGame
