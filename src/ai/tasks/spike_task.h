// The main attack: of a set, of a ball that came off the side's own block and, by the player's rate, of one that the
// other side sent over. The automatic player jumps by itself and hits when the user presses the button.
#pragma once

#include "ai/tasks/attack_tasks.h"

namespace InGame {

class Task_Human_Action_Spike final : public AttackTask {
    bool Accepts() override;
    Result Update() override;
    void Ended() override;

    bool IsAttackDue() const;
    // For a jump of that fraction of the full height; false when the player cannot be there in time.
    bool CalcJumpProperties(float fraction);
    bool DaresDirectKill();
    void HitWhenDue();

    int ballCountOld = 0;
    float _hit_y = 0;
    float takeOffDelay = 0;
    bool isDirect = false;
};

}  // namespace InGame
