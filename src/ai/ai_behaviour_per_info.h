// One player's chances, from 0 to 1, of going for each kind of play. They belong to the unit that the player stands
// for, and come from the user's roster, an opponent's team snapshot or the stage tables.
#pragma once

#include "data/enums/position_type.h"
#include "engine/core/ref.h"

namespace InGame {

class Human;

class AI_Behaviour_Per_Info {
public:
    void Setup_For_UnitAiRateData(ePositionType position);
    void Setup_For_PvpUnitInfo(ePositionType position);
    void Setup_For_UserMatchPvpUnitInfo(ePositionType position);
    void Setup_For_InfoGameInfo(ePositionType position);

    // Rolls whether the player may dive for the next ball. A tired team dives less.
    void UpdateFlag();
    bool isAbleSliding() const { return mayDive; }

    Ref<Human> human;
    float SlidingPer = 0;
    float SpikeServePer = 0;
    float DoubleATKPer = 0;   // An attack on the second touch.
    float DirectKillPer = 0;  // A spike of a ball that the other side sent over.
    float PaintAtkPer = 0;    // A feint.
    float FakePer = 0;        // A decoy jump.
    float JumpTossPer = 0;
    float QuickPer = 0;
    float BackAtkPer = 0;
    float BlockingPer = 0;

private:
    template <class RateOf>
    void Fill(RateOf rateOf);

    bool mayDive = false;
};

}  // namespace InGame
