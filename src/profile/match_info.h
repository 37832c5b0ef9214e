// The record of a league or three-team ladder series, from finding the opponent to the return to the lobby.
// The series hub creates and advances it; the end of each round writes that round's result.
#pragma once

#include <vector>

#include "profile/pvp_info.h"

struct MatchInfo {
    static constexpr int kNotPlayed = 0;
    static constexpr int kWon = 1;
    static constexpr int kLost = 2;

    PvpInfo myPvpInfo;
    PvpInfo otherPvpInfo;
    int round = 0;  // the round being played, from 0
    int roundMax = 0;
    std::vector<int> results;  // one for each round
};
