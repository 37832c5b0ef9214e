// What is cached of one round of a leaderboard: its number, the player's own entry and other players' entries.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The boards' numbers.
namespace LeaderBoard {
inline constexpr int kTotalStars = 0;
inline constexpr int kMiniGame = 1;
inline constexpr int kLadder = 2;
inline constexpr int kWeekStars = 3;
inline constexpr int kThreeTeamLadder = 4;
inline constexpr int kCount = 5;
}  // namespace LeaderBoard

struct LeaderBoardUserInfo {
    bool operator==(const LeaderBoardUserInfo&) const = default;

    int rank = 0;  // 0: not ranked
    int64_t score = 0;
    std::string nick = "?";
    std::string nation;
    std::string user_data;  // on the ladders, the team snapshot as JSON
};

struct LeaderBoardRoundInfo {
    int round = 0;  // 0 until the server has named it
    int start_time = 0;
    int end_time = 0;
};

struct LeaderBoardInfo {
    float remainLeaderCoolTime = 0;
    LeaderBoardRoundInfo roundInfo;
    LeaderBoardUserInfo myUserInfo;
    std::vector<LeaderBoardUserInfo> userInfoList;
};
