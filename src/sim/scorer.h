// Watches one match and enters its touches, crossings, points and spacing in a tally. It changes nothing in the
// match. With THIRDTOUCH_DEBUG set, the log tells each rally touch by touch.
#pragma once

#include <optional>
#include <vector>

#include "match/game_3vs3.h"
#include "sim/drawn_body.h"
#include "sim/tally.h"

namespace sim {

class Scorer final : public Tracked {
public:
    Scorer(InGame::Game_3vs3& game, Tally& tally);
    // With what the matches before found of the figures' pictures, from the same resources.
    Scorer(InGame::Game_3vs3& game, Tally& tally, ShownPictures& pictures);

    // After every frame.
    void Watch(float frameSeconds);

    bool IsOver() const { return isOver; }
    bool HasLeftWon() const { return hasLeftWon; }
    // The rally, or the pause before it, has gone on for too long.
    bool IsStalled() const { return phaseSeconds > kStallSeconds; }

private:
    static constexpr float kStallSeconds = 120;

    // An attack from near the net, until a front player of the other side is seen in the air against it.
    struct FrontAttack {
        bool isLeft = false;
        float seconds = 0;
    };

    void Listen();
    void OnTouch(InGame::Human& human, InGame::eTouchKind kind);
    void OnPoint(InGame::eScoringType type);
    void WatchBallSide();
    void WatchSpacing(float seconds);
    void WatchDrawn();
    void WatchNet(float seconds);
    void WatchDeep(float seconds);
    void WatchBlock(float seconds);
    Vec2 BallPosition() const;

    Ref<InGame::Game_3vs3> game;
    Tally& tally;
    bool isOver = false;
    bool hasLeftWon = false;
    bool isRally = false;
    bool isBallLeft = false;
    float phaseSeconds = 0;
    float bodyWidth = 0;
    std::optional<FrontAttack> frontAttack;
    InGame::eTouchKind lastKind = InGame::eTouchKind::other;
    bool isLastToucherLeft = false;
    // The other side's touch that sent the ball to the last toucher's side.
    std::optional<InGame::eTouchKind> sentBy;
    // From an attack's jump until the ball is over: the time when players belong at the net.
    bool isAttackUnderWay = false;
    // Play since the figures were last measured as drawn.
    float unposedSeconds = 0;
    std::vector<float> across;  // kept for its room
    DrawnTeams drawn;
};

}  // namespace sim
