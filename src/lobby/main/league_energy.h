// League energy grows by one point an hour of UTC time, and only while the lobby is open.
#pragma once

inline constexpr int kMaxLeagueEnergy = 5;
inline constexpr int kLeagueEnergyMinutes = 60;

// Adds at most one point, so a long absence is made up over several calls.
void RegenerateLeagueEnergy();
