// What the simulator counts over a batch of matches, and how it prints that.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "match/rally/rally_events.h"

namespace sim {

struct Tally {
    // Mixes a contact's or a score's value into the digest.
    void Digest(int value);
    void Digest(float value);

    // One JSON object.
    std::string Report() const;

    int matches = 0;
    int leftWins = 0;
    int points = 0;
    int stalls = 0;
    int errors = 0;
    int netCrossings = 0;
    double gameSeconds = 0;
    double cpuSeconds = 0;
    uint64_t digest = 0xCBF29CE484222325;
    std::map<InGame::eScoringType, int> pointsBy;
    std::map<InGame::eTouchKind, int> touches;
};

}  // namespace sim
