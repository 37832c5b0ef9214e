#include "sim/scorer.h"

#include "app/time.h"
#include "engine/skeleton/skeleton_view.h"
#include "match/ball/ball.h"
#include "match/player/human.h"

namespace sim {

using namespace InGame;

namespace {

// The athlete's width in the rig's pixels: torso and arms in the ready stance, as drawn.
constexpr float kBodyPixels = 100;
// How long after the hit a blocker who is not yet up still counts as jumping against it.
constexpr float kBlockJumpSeconds = 0.5f;

bool IsServe(eTouchKind kind) {
    using enum eTouchKind;
    return kind == serve_under || kind == serve_toss || kind == serve_jump;
}

bool IsAttack(eTouchKind kind) {
    using enum eTouchKind;
    return kind == spike || kind == quick || kind == back_attack || kind == feint || kind == skill;
}

// As drawn: the rig's pixels at the model's scale on the court.
float BodyWidth(const Human& human) {
    const Ref<SkeletonView> body = human.Owner().GetInChildren<SkeletonView>(Search::All);
    if (!body) throw Error("a player has no body to measure");
    return kBodyPixels / body->pixelsPerUnit * Length(body->Owner().WorldTransform().x) /
           Length(human.Owner().WorldTransform().x);
}

}  // namespace

Scorer::Scorer(Game_3vs3& game, Tally& tally) : game(&game), tally(tally) {
    game.onTouch.Add(this, &Scorer::OnTouch);
    game.onPoint.Add(this, &Scorer::OnPoint);
    bodyWidth = BodyWidth(*game.leftTeam.front());
}

void Scorer::Watch(float frameSeconds) {
    phaseSeconds += frameSeconds;
    tally.gameSeconds += frameSeconds;
    if (!isRally) return;
    WatchBallSide();
    const float seconds = frameSeconds * Time::timeScale();
    WatchSpacing(seconds);
    WatchBlock(seconds);
}

// A ball has crossed once all of it is over, so that a hit above the net does not count twice.
void Scorer::WatchBallSide() {
    const float x = BallPosition().x;
    const float radius = game->ball().radius;
    if (isBallLeft ? x < radius : x > -radius) return;
    isBallLeft = !isBallLeft;
    ++tally.netCrossings;
}

// Side by side on the screen is on top of each other, whatever the depth.
void Scorer::WatchSpacing(float seconds) {
    tally.playSeconds += seconds;
    for (const GameTemplate::Team* team : {&game->leftTeam, &game->rightTeam}) {
        for (size_t i = 0; i < team->size(); ++i) {
            for (size_t j = i + 1; j < team->size(); ++j) {
                const float apart = std::abs((*team)[i]->LocalPosition().x - (*team)[j]->LocalPosition().x);
                if (apart >= bodyWidth) continue;
                tally.crowdedSeconds += seconds;
                return;
            }
        }
    }
}

void Scorer::WatchBlock(float seconds) {
    if (!frontAttack) return;
    const GameTemplate::Team& defenders = frontAttack->isLeft ? game->rightTeam : game->leftTeam;
    const bool isJumpedAgainst = std::ranges::any_of(defenders, [this](const Ref<Human>& human) {
        const bool isFront = std::abs(human->LocalPosition().x) <= game->attackLinePosX;
        return isFront && (human->isJumping() || human->IsPlaying(eHumanAction::BLOCKING));
    });
    if (isJumpedAgainst) ++tally.blockJumps;
    frontAttack->seconds += seconds;
    if (isJumpedAgainst || frontAttack->seconds > kBlockJumpSeconds) frontAttack.reset();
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

    if (kind == eTouchKind::other || kind == eTouchKind::dropped) return;
    lastKind = kind;
    isLastToucherLeft = human.isLeftTeam;
    frontAttack.reset();
    if (IsAttack(kind) && std::abs(human.LocalPosition().x) <= game->attackLinePosX) {
        ++tally.frontAttacks;
        frontAttack = FrontAttack{human.isLeftTeam};
        WatchBlock(0);
    }
}

void Scorer::OnPoint(eScoringType type) {
    ++tally.points;
    ++tally.pointsBy[type];
    // An attack that loses is out or in the net; a block that loses may also have been beaten into the court.
    const bool isOut = std::abs(BallPosition().x) > game->courtEndLinePosX;
    const bool isLost = isLastToucherLeft != game->isRecentLeftScore;
    if (isLost && (IsAttack(lastKind) || (lastKind == eTouchKind::block && isOut))) ++tally.attackErrors;
    // The match calls a serve that goes long an attack out; either way the server gave the point away.
    if (isLost && IsServe(lastKind)) ++tally.serveMisses;
    for (const int value : {ToInt(type), game->score, game->score2}) tally.Digest(value);
    Log::Debug("{:6.2f} point {} at {:.2f}, {} to {}", phaseSeconds, NameOf(type), BallPosition().x, game->score,
               game->score2);
    isRally = false;
    phaseSeconds = 0;
    frontAttack.reset();
    lastKind = eTouchKind::other;

    isOver = std::max(game->score, game->score2) >= game->endScore;
    hasLeftWon = isOver && game->score > game->score2;
    if (hasLeftWon) ++tally.leftWins;
}

Vec2 Scorer::BallPosition() const { return game->ball().Owner().Position(); }

}  // namespace sim
