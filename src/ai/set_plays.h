// The two records through which a setter and an attacker agree on a quick attack or a back attack.
// The match reads them at the set, and flies the ball to where the attacker will be.
#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace InGame {

class Human;

struct AI_Context_QuickAttack {
    bool isJumpToss = false;  // A jump setter is at work.
    Vec2 quickHitPos{};
    Ref<Human> quicker;
    bool isAbleQuickHit = false;  // The quick attacker is ready.
    float tossJumpTime = 0;       // Game time of the setter's jump.
    float quickHitTime = 0;       // Game time.
    bool isQuickToss = false;     // A quick set is on its way.
    bool isIgnoreQuick = false;   // No quick attack on this set.
};

struct AI_Context_BackAttack {
    struct Hit {
        Vec2 position{};
        float time = 0;  // Seconds from the set.
    };

    // Whether the attacker stands ready behind the setter, and near enough.
    bool IsAble(const Human& buffer, const Human& attacker) const;
    // Whether this player's next set goes to the back attacker.
    bool IsPreparedBy(const Human& buffer) const { return isBackToss && backer && IsAble(buffer, *backer); }
    Hit CalcHitProperties(const Human& attacker) const;

    bool isBackToss = false;  // A back setter is at work.
    Ref<Human> backer;
    float hitPosY = 0;
    float hitTime = 0;
    float range = 5;
};

}  // namespace InGame
