// A new player at the automatic controls: the left team's first player, steered only by taps on the HUD's buttons,
// the same input events a finger makes. Call `Play` once before every frame.
#pragma once

#include <optional>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"

namespace InGame {
class Game_3vs3;
class Human;
}  // namespace InGame

namespace sim {

// How the player times the spike: a quarter of a second after the game calls for it, a little before the ball is at
// the hand, at once when the jump begins, or never. Each serves the under-hand serve a quarter of a second after
// picking up the ball, as the match cannot go on until the user serves.
NAMED_ENUM(eUserStyle, late, early, mash, idle);

class ScriptedUser {
public:
    static constexpr float kLateSeconds = 0.25f;
    static constexpr float kEarlySeconds = 0.15f;

    // A late player may take longer over the spike: a player who waits, in the slow motion, until the ball is in the
    // hand taps about a second after the game calls for it.
    explicit ScriptedUser(eUserStyle style, float lateSeconds = kLateSeconds)
        : style(style), lateSeconds(lateSeconds) {}

    void Play();

private:
    enum class Button { Left, Right };

    std::optional<Button> CalledFor(const InGame::Game_3vs3& game);
    bool IsSpikeDue(const InGame::Game_3vs3& game);

    eUserStyle style;
    float lateSeconds;
    std::optional<Button> pending;
    float pressAt = 0;
    // The hand's place against the ball's a frame ago, from which the ball's coming is judged.
    std::optional<Vec2> lastGap;
    float lastTime = 0;
};

}  // namespace sim
