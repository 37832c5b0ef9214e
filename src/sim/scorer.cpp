#include "sim/scorer.h"

#include "match/ball/ball.h"
#include "match/player/human.h"

namespace sim {

using namespace InGame;

Scorer::Scorer(Game_3vs3& game, Tally& tally) : game(&game), tally(tally) {
    game.onTouch.Add(this, &Scorer::OnTouch);
    game.onPoint.Add(this, &Scorer::OnPoint);
}

void Scorer::Watch(float frameSeconds) {
    phaseSeconds += frameSeconds;
    tally.gameSeconds += frameSeconds;
    if (isRally) WatchBallSide();
}

// A ball has crossed once all of it is over, so that a hit above the net does not count twice.
void Scorer::WatchBallSide() {
    const float x = BallPosition().x;
    const float radius = game->ball().radius;
    if (isBallLeft ? x < radius : x > -radius) return;
    isBallLeft = !isBallLeft;
    ++tally.netCrossings;
}

void Scorer::OnTouch(Human& human, eTouchKind kind) {
    const Vec2 ball = BallPosition();
    if (!isRally) {
        isRally = true;
        isBallLeft = ball.x < 0;
        phaseSeconds = 0;
    }
    ++tally.touches[kind];
    for (const int value : {ToInt(kind), ToInt(human.ePositionType)}) tally.Digest(value);
    for (const float value : {ball.x, ball.y, phaseSeconds}) tally.Digest(value);
    Log::Debug("{:6.2f} {} {:2} {:11} at {:6.2f} {:5.2f} comes down at {:6.2f}, {}", phaseSeconds,
               human.isLeftTeam ? "left " : "right", NameOf(human.ePositionType), NameOf(kind), ball.x, ball.y,
               game->GetBallDrop_Receive(), NameOf(game->lastActionType));
}

void Scorer::OnPoint(eScoringType type) {
    ++tally.points;
    ++tally.pointsBy[type];
    for (const int value : {ToInt(type), game->score, game->score2}) tally.Digest(value);
    Log::Debug("{:6.2f} point {} at {:.2f}, {} to {}", phaseSeconds, NameOf(type), BallPosition().x, game->score,
               game->score2);
    isRally = false;
    phaseSeconds = 0;

    isOver = std::max(game->score, game->score2) >= game->endScore;
    if (isOver && game->score > game->score2) ++tally.leftWins;
}

Vec2 Scorer::BallPosition() const { return game->ball().Owner().Position(); }

}  // namespace sim
