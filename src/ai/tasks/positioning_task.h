// Walks a player who has nothing to do back to its place. It ends whenever something happens to the ball, so that the
// tree looks at the other tasks again.
#pragma once

#include "ai/tasks/human_task.h"

namespace InGame {

class Task_Human_Action_Positioning final : public HumanTask {
    bool Accepts() override;
    Result Update() override;
    void Ended() override;

    float HomeX() const;
    bool IsHome() const;
    bool IsReceiverWanted() const;
    bool IsOpponentSpiking() const;

    float dest = 0;
    int ballCountOld = 0;
    bool isLeftBallOld = false;
    float receivePosXOld = 0;
};

}  // namespace InGame
