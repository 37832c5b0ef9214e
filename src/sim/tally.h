// What the simulator counts over a batch of matches, and how it prints that.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "match/rally/rally_events.h"

namespace sim {

// How a point ended, as a commentator would call it. A kill is an attack that lands untouched by the defence or that
// a defender's touch cannot keep up inside the court; a block is a blocked ball that the attack's side cannot save; a
// receive error is a touched serve that the receivers cannot keep up; a touch-out is any other touched ball that
// lands out.
NAMED_ENUM(eEnding, kill, block, touch_out, ace, serve_error, attack_error, receive_error, other);

// What the ending is read from: the last touch that played the ball, whether its side won the point, and the other
// side's touch that sent the ball to that side (none for the serve).
struct PointStory {
    InGame::eTouchKind last = InGame::eTouchKind::other;
    bool hasLastSideWon = false;
    std::optional<InGame::eTouchKind> sentBy;
    InGame::eScoringType scoring = InGame::eScoringType::normal;
};

eEnding EndingOf(const PointStory& story);

bool IsServe(InGame::eTouchKind kind);
bool IsAttack(InGame::eTouchKind kind);

struct Tally {
    // Mixes a contact's or a score's value into the digest.
    void Digest(int value);
    void Digest(float value);

    // The share of the ball's time in play in which two team-mates stand on each other.
    double Crowding() const { return playSeconds > 0 ? crowdedSeconds / playSeconds : 0; }
    // The same, for the figures as drawn.
    double OverlapDrawn() const { return playSeconds > 0 ? overlapSeconds / playSeconds : 0; }
    // The share of play, attacks and their blocks aside, in which five or six players stand at the net.
    double NetClump() const { return clumpWatchedSeconds > 0 ? clumpedSeconds / clumpWatchedSeconds : 0; }
    // The share of the ball's flights towards a side in which that side has somebody deep.
    double DeepCover() const { return incomingSeconds > 0 ? coveredSeconds / incomingSeconds : 0; }

    // One JSON object.
    std::string Report() const;

    int matches = 0;
    int leftWins = 0;
    int points = 0;
    int stalls = 0;
    int errors = 0;
    int netCrossings = 0;
    // Attacks hit from within the attack line, and those that a front player of the other side jumped against.
    int frontAttacks = 0;
    int blockJumps = 0;
    // Points lost by an attack out or into the net, or by a block that put the ball out.
    int attackErrors = 0;
    // Points lost by a serve that nobody on the other side touched: into the net or out.
    int serveMisses = 0;
    double gameSeconds = 0;
    double cpuSeconds = 0;
    // Game time, from the serve's touch to the point.
    double playSeconds = 0;
    double crowdedSeconds = 0;
    double overlapSeconds = 0;
    double clumpWatchedSeconds = 0;
    double clumpedSeconds = 0;
    double incomingSeconds = 0;
    double coveredSeconds = 0;
    uint64_t digest = 0xCBF29CE484222325;
    std::map<InGame::eScoringType, int> pointsBy;
    std::map<InGame::eTouchKind, int> touches;
    std::map<eEnding, int> endings;
    // Filled when a scripted user plays the left team's first player; by stage when stages were played.
    bool hasUser = false;
    std::map<int, int> userWinsByStage;
};

}  // namespace sim
