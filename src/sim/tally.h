// What the simulator counts over a batch of matches, and how it prints that.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "match/rally/rally_events.h"

namespace sim {

struct Tally {
    // Mixes a contact's or a score's value into the digest.
    void Digest(int value);
    void Digest(float value);

    // The share of the ball's time in play in which two team-mates stand on each other.
    double Crowding() const { return playSeconds > 0 ? crowdedSeconds / playSeconds : 0; }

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
    uint64_t digest = 0xCBF29CE484222325;
    std::map<InGame::eScoringType, int> pointsBy;
    std::map<InGame::eTouchKind, int> touches;
    // Filled when a scripted user plays the left team's first player; by stage when stages were played.
    bool hasUser = false;
    std::map<int, int> userWinsByStage;
};

}  // namespace sim
