// One physics step of all that a player is playing. Each action may set the step's move, where the last one wins, and
// may end actions; those go only after the player has moved, so that every action sees the same others.
#pragma once

#include <array>

#include "app/time.h"
#include "engine/core/math.h"
#include "match/player/human_action.h"

namespace InGame {

class GameTemplate;
class Human;

class ActionStep {
public:
    ActionStep(Human& human, GameTemplate& game);

    void Run();

private:
    static constexpr float kStep = Time::fixedDeltaTime();

    void Play(eHumanAction action, ActionParams& params);
    void ClampToCourt();
    void End(eHumanAction action);
    // Ends the action if its "Delay" has run out, else counts that down and answers true.
    bool CountDown(eHumanAction action, ActionParams& params);

    // On foot (action_step_footwork.cpp)
    void Move(const ActionParams& params);
    void Receive(ActionParams& params);
    void ReceiveEnd(ActionParams& params);
    void Toss();
    void TossEnd(ActionParams& params);
    // Both answer whether the player arrives in this step.
    bool WalkTo(float target);
    bool TakeStanceAt(float target);
    void FaceTowards(float target);
    bool IsAcrossNet(float x) const;

    // Serving (action_step_serve.cpp)
    void ServeCharge(ActionParams& params);
    void Serve(ActionParams& params);
    void Swing(eHumanAction serve, ActionParams& params);
    float ServePower(float chargeTime) const;

    // Off the floor (action_step_leaps.cpp)
    void Slide(ActionParams& params);
    void BlockCharge(ActionParams& params);
    void Block(ActionParams& params);
    void Jump(ActionParams& params);
    void JumpAttack(eHumanAction attack, ActionParams& params);
    void Fly(ActionParams& params);
    void Land() { move.y = -position.y; }

    Human& human;
    GameTemplate& game;
    const Vec2 position;
    Vec2 move{};
    // In the order of their ending, which decides the places that later actions take.
    std::array<eHumanAction, kHumanActionCount> ended{};
    int endedCount = 0;
};

}  // namespace InGame
