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
// How often the figures are posed to be measured as drawn.
constexpr float kPoseSeconds = 0.1f;
// Five of the six players this near the net read as one crowd at it.
constexpr float kNetClumpReach = 3;
constexpr int kNetClumpPlayers = 5;
// The deepest third of a half.
constexpr float kDeepShare = 2.0f / 3;

// As drawn: the rig's pixels at the model's scale on the court.
float BodyWidth(const Human& human) {
    const Ref<SkeletonView> body = human.Owner().GetInChildren<SkeletonView>(Search::All);
    if (!body) throw Error("a player has no body to measure");
    return kBodyPixels / body->pixelsPerUnit * Length(body->Owner().WorldTransform().x) /
           Length(human.Owner().WorldTransform().x);
}

// What the toucher was playing, to tell one touch from another in the log.
std::string ActionsOf(const Human& human) {
    std::string text;
    for (const eHumanAction action : human.playingActionDic.Slots()) {
        if (action != eHumanAction::Max) text += fmt::format(" {}", NameOf(action));
    }
    return human.isJumping() ? text + " (in the air)" : text;
}

}  // namespace

Scorer::Scorer(Game_3vs3& game, Tally& tally) : game(&game), tally(tally), drawn(game) { Listen(); }

Scorer::Scorer(Game_3vs3& game, Tally& tally, ShownPictures& pictures)
    : game(&game), tally(tally), drawn(game, pictures) {
    Listen();
}

void Scorer::Listen() {
    game->onTouch.Add(this, &Scorer::OnTouch);
    game->onPoint.Add(this, &Scorer::OnPoint);
    bodyWidth = BodyWidth(*game->leftTeam.front());
}

void Scorer::Watch(float frameSeconds) {
    phaseSeconds += frameSeconds;
    tally.gameSeconds += frameSeconds;
    if (!isRally) return;
    WatchBallSide();
    const float seconds = frameSeconds * Time::timeScale();
    WatchSpacing(seconds);
    WatchNet(seconds);
    WatchDeep(seconds);
    WatchBlock(seconds);
}

// A ball has crossed once all of it is over, so that a hit above the net does not count twice.
void Scorer::WatchBallSide() {
    const float x = BallPosition().x;
    const float radius = game->ball().radius;
    if (isBallLeft ? x < radius : x > -radius) return;
    isBallLeft = !isBallLeft;
    ++tally.netCrossings;
    isAttackUnderWay = false;
}

// Side by side on the screen is on top of each other, whatever the depth.
void Scorer::WatchSpacing(float seconds) {
    tally.playSeconds += seconds;
    const auto isCrowded = [this](const GameTemplate::Team& team) {
        // Each player's place is fetched once, not once for each of its pairs.
        across.clear();
        for (const Ref<Human>& human : team) across.push_back(human->LocalPosition().x);
        for (size_t i = 0; i < across.size(); ++i) {
            for (size_t j = i + 1; j < across.size(); ++j) {
                if (std::abs(across[i] - across[j]) < bodyWidth) return true;
            }
        }
        return false;
    };
    if (isCrowded(game->leftTeam) || isCrowded(game->rightTeam)) tally.crowdedSeconds += seconds;
    unposedSeconds += seconds;
    if (unposedSeconds >= kPoseSeconds) WatchDrawn();
}

// Posing every figure is most of what the simulator would spend, so the figures are looked at a few times a second,
// as a strip of frames would, and what is seen holds for the time since the last look.
void Scorer::WatchDrawn() {
    if (drawn.IsAnyOverlapping()) tally.overlapSeconds += unposedSeconds;
    unposedSeconds = 0;
}

void Scorer::WatchNet(float seconds) {
    if (!isAttackUnderWay && !IsServe(lastKind)) {
        const GameTemplate::Team& holders = isBallLeft ? game->leftTeam : game->rightTeam;
        // A blocker still coming down on the side that now has the ball is no attack.
        isAttackUnderWay = std::ranges::any_of(holders, [](const Ref<Human>& human) {
            return human->isJumping() && human->IsPlaying(eHumanAction::JUMP);
        });
    }
    if (isAttackUnderWay) return;
    tally.clumpWatchedSeconds += seconds;
    int atNet = 0;
    for (const GameTemplate::Team* team : {&game->leftTeam, &game->rightTeam}) {
        atNet += static_cast<int>(std::ranges::count_if(
            *team, [](const Ref<Human>& human) { return std::abs(human->LocalPosition().x) <= kNetClumpReach; }));
    }
    if (atNet >= kNetClumpPlayers) tally.clumpedSeconds += seconds;
}

// A ball flies towards a side from the other side's touch until that side plays it.
void Scorer::WatchDeep(float seconds) {
    if (lastKind == eTouchKind::other) return;
    const bool isTowardsLeft = !isLastToucherLeft;
    const float drop = game->GetBallDrop_Receive();
    const bool isComing =
        drop != 0 ? (drop < 0) == isTowardsLeft : (game->ball().rb->Velocity().x < 0) == isTowardsLeft;
    if (!isComing) return;
    tally.incomingSeconds += seconds;
    const float deep = game->courtEndLinePosX * kDeepShare;
    const GameTemplate::Team& defenders = isTowardsLeft ? game->leftTeam : game->rightTeam;
    const bool isCovered = std::ranges::any_of(defenders, [&](const Ref<Human>& human) {
        const float x = human->LocalPosition().x;
        return (isTowardsLeft ? -x : x) >= deep;
    });
    if (isCovered) tally.coveredSeconds += seconds;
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
    Log::Debug("{:6.2f} {} {:2} {:11} at {:6.2f} {:5.2f} comes down at {:6.2f}, {}, touch {}{}", phaseSeconds,
               human.isLeftTeam ? "left " : "right", NameOf(human.ePositionType), NameOf(kind), ball.x, ball.y,
               game->GetBallDrop_Receive(), NameOf(game->lastActionType), game->ballCount, ActionsOf(human));

    if (kind == eTouchKind::other || kind == eTouchKind::dropped) return;
    if (lastKind == eTouchKind::other) {
        sentBy.reset();
    } else if (human.isLeftTeam != isLastToucherLeft) {
        sentBy = lastKind;
    }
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
    WatchDrawn();
    ++tally.points;
    ++tally.pointsBy[type];
    // An attack that loses is out or in the net; a block that loses may also have been beaten into the court.
    const bool isOut = std::abs(BallPosition().x) > game->courtEndLinePosX;
    const bool isLost = isLastToucherLeft != game->isRecentLeftScore;
    if (isLost && (IsAttack(lastKind) || (lastKind == eTouchKind::block && isOut))) ++tally.attackErrors;
    // The match calls a serve that goes long an attack out; either way the server gave the point away.
    if (isLost && IsServe(lastKind)) ++tally.serveMisses;
    ++tally.endings[EndingOf({lastKind, !isLost, sentBy, type})];
    for (const int value : {ToInt(type), game->score, game->score2}) tally.Digest(value);
    Log::Debug("{:6.2f} point {} at {:.2f}, {} to {}", phaseSeconds, NameOf(type), BallPosition().x, game->score,
               game->score2);
    isRally = false;
    phaseSeconds = 0;
    frontAttack.reset();
    lastKind = eTouchKind::other;
    sentBy.reset();
    isAttackUnderWay = false;

    isOver = std::max(game->score, game->score2) >= game->endScore;
    hasLeftWon = isOver && game->score > game->score2;
    if (hasLeftWon) ++tally.leftWins;
}

Vec2 Scorer::BallPosition() const { return game->ball().Owner().Position(); }

}  // namespace sim
