// Watches one match and enters its touches, crossings and points in a tally. It changes nothing in the match.
// With THIRDTOUCH_DEBUG set, the log tells each rally touch by touch.
#pragma once

#include "match/game_3vs3.h"
#include "sim/tally.h"

namespace sim {

class Scorer final : public Tracked {
public:
    Scorer(InGame::Game_3vs3& game, Tally& tally);

    // After every frame.
    void Watch(float frameSeconds);

    bool IsOver() const { return isOver; }
    // The rally, or the pause before it, has gone on for too long.
    bool IsStalled() const { return phaseSeconds > kStallSeconds; }

private:
    static constexpr float kStallSeconds = 120;

    void OnTouch(InGame::Human& human, InGame::eTouchKind kind);
    void OnPoint(InGame::eScoringType type);
    void WatchBallSide();
    Vec2 BallPosition() const;

    Ref<InGame::Game_3vs3> game;
    Tally& tally;
    bool isOver = false;
    bool isRally = false;
    bool isBallLeft = false;
    float phaseSeconds = 0;
};

}  // namespace sim
