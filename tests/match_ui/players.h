// Stand-ins for a person at the controls. They watch the court and act only through real input events; call `Play`
// once before every frame.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "match/rally/rally_events.h"

namespace InGame {
class Game_3vs3;
class Human;
}  // namespace InGame

// Plays automatic control and its tutorial, pressing each button so many real seconds after it is called for.
class LatePlayer {
public:
    // What it takes as the moment to spike: the guide's slow motion setting in, or the ball being at the hand.
    enum class Cue { SlowMotion, BallAtHand };

    explicit LatePlayer(float lateness, Cue cue = Cue::SlowMotion) : lateness(lateness), cue(cue) {}

    void Play();

private:
    std::string_view CalledFor(const InGame::Game_3vs3& game) const;

    float lateness;
    Cue cue;
    std::string_view pending;
    float pressAt = 0;
};

// Plays manual control, looking for the chance to make one kind of touch.
class ManualPlayer {
public:
    enum class Hands { Fingers, Keys };

    explicit ManualPlayer(Hands hands) : hands(hands) {}

    void Play(InGame::eTouchKind wanted);

private:
    struct Grip {
        int walk = 0;
        std::array<bool, 3> buttons{};
    };

    static Grip Plan(const InGame::Game_3vs3& game, InGame::eTouchKind wanted, const Grip& now);
    void Steer(int walk) const;
    void SetButton(int index, bool isDown) const;

    Hands hands;
    Grip grip;
};
