// Settles a decided series with the profile: its rewards, and the missions that it counts for.
#pragma once

#include <vector>

#include "data/money_info.h"

struct MatchInfo;

// Answers what was granted, gems before gold. It saves unless there was nothing to grant.
std::vector<MoneyEntry> PaySeries(const MatchInfo& series);
