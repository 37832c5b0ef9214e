// The blackboard of a 3-vs-3 match. Through it the match tells the players' trees what the ball is doing, and the
// trees agree on who receives, sets and attacks. It also runs them, and predicts the jumps and slides they plan with.
#pragma once

#include <map>
#include <vector>

#include "ai/ai_behaviour_per_info.h"
#include "ai/set_plays.h"

class BehaviourTreeComponent;
class FieldVisitor;

namespace InGame {

// Above the take-off point, and in seconds after the take-off. Both are 0 when the jump does not get there.
struct JumpPoint {
    float height = 0;
    float time = 0;
};

class AI_Context final : public Tracked {
public:
    using Role = std::vector<Ref<Human>>;

    // How far ahead, and in what steps, jumps and slides are simulated.
    static constexpr float kJumpLength = 2;
    static constexpr float kSlideLength = 1;
    static constexpr float kTimeStamp = 0.02f;

    // Once the players are chosen.
    void Setup();
    // The AI tick, at the end of a physics step: the side with the ball gets the first claim on every role.
    void Update();
    // Ends every running task, which gives up every role.
    static void AbortTrees();

    AI_Behaviour_Per_Info& PerInfo(const Human& human);
    // Everybody rolls anew whether they may dive; after each touch and landing.
    void UpdateFlags();

    // The apex of the player's jump as it was when first asked for.
    JumpPoint GetHumanJump(const Human& human);
    static JumpPoint CalcJumpMaxProperties(const Human& human, float length = kJumpLength,
                                           float timeStamp = kTimeStamp);
    // The first step of a jump that is at least `specify` high.
    static JumpPoint CalcJumpSpecifyProperties(const Human& human, float specify, float length = kJumpLength,
                                               float timeStamp = kTimeStamp);
    // Seconds until a slide in the present facing covers `dest`: 0 when it never does, `kAtOnce` in its first step.
    static float CalcSlidingArrivalTime(const Human& human, float dest, float length = kSlideLength,
                                        float timeStamp = kTimeStamp);
    static constexpr float kAtOnce = 0.0001f;

    InGame::AI_Context_QuickAttack& AI_Context_QuickAttack() { return quickAttack; }
    InGame::AI_Context_BackAttack& AI_Context_BackAttack() { return backAttack; }

    void Fields(FieldVisitor& field);

    bool isReceive = false;    // The ball is on its way to a side that must receive it.
    bool isBlocking = false;   // The side that sent it over may get ready to block; one flag for both sides.
    bool isServeBall = false;  // Nobody but the server has touched it.
    Role blockList;            // Held still by the tutorial.

    // Where on the ball an AI spiker strikes: degrees, and a fraction of the reach.
    float hitAngleMin = 0;
    float hitAngleMax = 0;
    float hitMagMin = 0;
    float hitMagMax = 0;

    Role attackers;  // Servers too.
    Role buffers;    // Setters.
    Role defencers;  // Receivers.
    Ref<Human> skillDefencer;
    Role skillskillDefenceCheckers;  // Those who have had their roll against this skill shot.

    // By `isLeftTeam`, then by position.
    std::map<bool, std::map<ePositionType, AI_Behaviour_Per_Info>> perInfoTable;

private:
    void FillPerInfoTable();

    // Each player's tree is kept beside it, since a tick would otherwise look among its components for it.
    struct Ticked {
        Ref<Human> human;
        Ref<BehaviourTreeComponent> tree;
    };
    std::vector<Ticked> humanList;  // In the order of the tick.
    bool _isleftBall = false;
    InGame::AI_Context_QuickAttack quickAttack;
    InGame::AI_Context_BackAttack backAttack;
    std::map<const Human*, JumpPoint> _humanJumps;
};

}  // namespace InGame
