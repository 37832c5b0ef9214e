// The standing of a series, from the player's side. It is decided by a majority, not by playing every round.
#pragma once

#include <algorithm>

#include "profile/match_info.h"

struct SeriesScore {
    explicit SeriesScore(const MatchInfo& series)
        : wins(static_cast<int>(std::ranges::count(series.results, MatchInfo::kWon))),
          losses(static_cast<int>(std::ranges::count(series.results, MatchInfo::kLost))),
          majority(series.roundMax / 2 + 1) {}

    bool IsWon() const { return wins >= majority; }
    bool IsLost() const { return losses >= majority; }
    bool IsDecided() const { return IsWon() || IsLost(); }

    int wins;
    int losses;
    int majority;
};
