// What is cached of one round of a leaderboard: its number, the player's own entry and other players' entries.
// On the ladders an entry also stands for an opponent: the team it carries, or a made-up one for its rank.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct PvpInfo;

// The boards' numbers.
namespace LeaderBoard {
inline constexpr int kTotalStars = 0;
inline constexpr int kMiniGame = 1;
inline constexpr int kLadder = 2;
inline constexpr int kWeekStars = 3;
inline constexpr int kThreeTeamLadder = 4;
inline constexpr int kCount = 5;

constexpr bool IsLadder(int board) { return board == kLadder || board == kThreeTeamLadder; }
}  // namespace LeaderBoard

struct LeaderBoardUserInfo {
    // The entry's team for a mode that fields `teamCount` teams (3 on the three-team ladder). Without a sound snapshot
    // it is the dummy team of the entry's rank, which has seven teams of three.
    PvpInfo GetPvpInfo(int teamCount = 1) const;
    std::string GetPvpInfo_Str(int teamCount = 1) const;

    bool operator==(const LeaderBoardUserInfo&) const = default;

    int rank = 0;  // 0: not ranked
    int64_t score = 0;
    std::string nick = "?";
    std::string nation;
    std::string user_data;  // on the ladders, the team snapshot as JSON
};

// Never null. Shared, because the player's own entry may also stand in the list, and a new nickname shows in both.
using LeaderBoardEntry = std::shared_ptr<LeaderBoardUserInfo>;

struct LeaderBoardRoundInfo {
    int round = 0;  // 0 until the server has named it
    int start_time = 0;
    int end_time = 0;
};

struct LeaderBoardInfo {
    float remainLeaderCoolTime = 0;
    LeaderBoardRoundInfo roundInfo;
    LeaderBoardEntry myUserInfo = std::make_shared<LeaderBoardUserInfo>();
    std::vector<LeaderBoardEntry> userInfoList;
};
