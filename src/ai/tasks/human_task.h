// The frame of the seventeen action leaves, and the vocabulary that their rules are written in. A leaf judges whether
// it applies, takes a role on the blackboard and queues requests on its player until the play moves on.
// A refusal runs `Aborted` and `Ended` too, so their stop requests are queued on every refused tick.
#pragma once

#include "ai/ai_context.h"
#include "ai/behaviour_tree_component.h"
#include "app/time.h"
#include "match/ball/trajectory.h"
#include "match/game_3vs3.h"
#include "match/player/human.h"

namespace InGame {

class HumanTask : public PlayerTask {
protected:
    using Result = Core::BehaviourTree::Result;
    using Role = AI_Context::Role;
    using enum Core::BehaviourTree::Result;
    using enum eHumanAction;

    static constexpr float kStep = Time::fixedDeltaTime();

    // Rows of the `TechniqueInfo` table.
    enum class Technique { None = -1, DirectKill, Quick, BackAttack, SecondTouch };

    // Where and when to take off, so as to meet the falling ball.
    struct JumpPlan {
        bool IsReachable() const { return spareTime > 0; }

        float x = 0;
        float wait = 0;       // Seconds until the jump.
        float timeToHit = 0;  // From the jump.
        float spareTime = 0;  // What the run to `x` leaves of the wait.
    };

    // False refuses. Outside a 3-vs-3 match none of the four is called.
    virtual bool Accepts() = 0;
    virtual Result Update() = 0;
    virtual void Aborted() {}
    virtual void Ended() {}

    // ---- A player

    static bool IsIdle(const Human& player) { return player.playingActionDic.Empty(); }
    static bool IsIdleOrMoving(const Human& player) { return IsIdle(player) || player.IsPlaying(MOVE); }
    static bool IsAtMostMoving(const Human& player);
    static float XOf(const Human& player) { return player.Owner().Position().x; }
    static float TimeToWalk(const Human& player, float x);
    bool IsAutoPlayer(const Human& player) const { return game->PlayerAuto == &player; }
    bool IsLastToucher(const Human& player) const { return game->lastTouchHuman == &player; }
    // The only player of a team may touch twice.
    bool IsRepeatedTouch() const { return IsLastToucher(*human) && HasTeamMates(); }

    // ---- The own side

    bool IsOwnSide(float x) const { return (x < 0) == human->isLeftTeam; }
    // False for nobody.
    bool IsOwnSide(const Human* player) const { return player && player->isLeftTeam == human->isLeftTeam; }
    bool HasTeamMates() const { return human->Team().size() > 1; }
    // Null when the team lacks that position.
    Human* MateAt(ePositionType position) const;
    float BlockingLine() const { return -human->TowardsNet() * game->blockingPosX; }

    // ---- The ball

    // Where it will come down, and where it is now.
    bool IsBallOnOwnSide() const { return game->IsBallLeftTeam() == human->isLeftTeam; }
    bool IsBallOverOwnCourt() const { return IsOwnSide(BallX()); }
    float BallX() const;
    bool WasTouchedByOwnSide() const { return IsOwnSide(game->lastTouchHuman); }
    bool WasTouchedByOtherSide() const { return game->lastTouchHuman && !WasTouchedByOwnSide(); }
    bool IsOwnServeInFlight() const { return context->isServeBall && WasTouchedByOwnSide(); }
    bool IsSkillShotInFlight() const;
    BallDrop Crossing(float height) const { return game->trajectory().GetBallDrop(height); }
    // For a height that the last prediction may not have known.
    BallDrop PredictCrossing(float height) const;
    void Predict() const { game->trajectory().UpdateDots(game->ball()); }

    // ---- Roles

    static bool Holds(const Role& role, const Human& player);
    // By anyone of the own side, this player included, who has not just touched the ball.
    bool IsTaken(const Role& role) const;
    Human* FirstOfOwnSide(const Role& role) const;
    void Join(Role& role) const { role.emplace_back(human); }
    static void Leave(Role& role, const Human& player);
    // A task always has its player.
    void Leave(Role& role) const { Leave(role, *human); }  // NOLINT(clang-analyzer-core.NonNullParamChecker)

    // ---- Chance. Nothing remembers a failed roll.

    const AI_Behaviour_Per_Info& Rates() const { return context->PerInfo(*human); }
    static bool Roll(float rate) { return rate >= SharedRandom().Value(); }
    static bool RollStrict(float rate) { return Roll(rate) && rate != 0; }

    // ---- Acting

    void Queue(eHumanAction action, std::initializer_list<float> values = {}) const {
        human->AddStackAction(action, values);
    }
    // Within two steps' run, which a running player cannot skip.
    bool IsCloseTo(float x) const;
    void SnapTo(float x) const;
    // Steers towards `x`, and snaps and stops when close.
    void MoveTo(float x) const;
    void TrackBall(bool isTracking) const;
    void Spike(Technique technique) const;
    bool IsSpikePressed() const;
    // Drops a dig that was cut short.
    void CancelReceive() const;

    // `reach` is how far in front of the body the hand meets the ball.
    JumpPlan PlanJump(BallDrop crossing, float reach, float timeToHit) const;

    // The tree is part of the player's object, and only the match ticks or aborts it, so these outlast every hook.
    Human* human = nullptr;
    Game_3vs3* game = nullptr;
    AI_Context* context = nullptr;

private:
    void OnBegin(Tree& tree) final;
    Result OnUpdate(Tree& /*tree*/) final { return Update(); }
    void OnAbort(Tree& /*tree*/) final;
    void OnEnd(Tree& /*tree*/) final;
};

}  // namespace InGame
