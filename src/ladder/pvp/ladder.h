// What the ladder's windows share. There are two ladders, for one team and for three; the game type says which of them
// is being played, and it is read afresh every time.
#pragma once

#include <cstdint>

struct LeaderBoardInfo;
struct PvpInfo;
class UserInfo;

namespace Ladder {

inline constexpr int kOneTeam = 1;
inline constexpr int kThreeTeams = 3;

inline constexpr int kLastRank = 1000;
inline constexpr int kUnranked = kLastRank + 1;

inline constexpr int kPlayMission = 0;
inline constexpr int kWinMission = 1;

// Whether the player has come far enough in the stages.
bool IsOpen(const UserInfo& profile);

bool HasThreeTeams();
int TeamCount();
int lbIndex();
// The cached pages of its board.
LeaderBoardInfo& Board();

// The sum over `teamCount` teams from `firstTeam` on. A snapshot's own `power` is not comparable between entries.
int64_t Power(const PvpInfo& snapshot, int firstTeam, int teamCount);

}  // namespace Ladder
