// The moments at which the automatic player's tasks point at a button in the first-play tutorial.
// A lesson's first hint stops the time at the last moment; later ones come early and let the play go on.
#pragma once

namespace InGame {

class Game_3vs3;
class Human;
class TutorialProgress;

class TutorialHints {
public:
    // Does nothing outside the tutorial or for any other player.
    TutorialHints(const Game_3vs3& game, const Human& human);

    void WaitingToServe() const;
    void JumpServing(float time, float hitTime) const;
    void Spiking(float time, float hitTime) const;
    void Receiving(float time, float fallTime) const;

private:
    void HintHit(float time, float hitTime) const;
    // Whether this hint is the one that stops the time, which it is only once.
    bool TakeStop() const;

    TutorialProgress* tutorial;
};

}  // namespace InGame
