// The player's account on the game server: the login state, the nickname, the cloud save and the leaderboards.
// Requests start at once and may be awaited or left to run; while logged out they send nothing and fail.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/manager.h"
#include "online/leader_board_info.h"

class NetworkManager final : public Manager<NetworkManager> {
public:
    std::string NickName() const;
    // The device's country code.
    std::string Nation() const;

    Future<bool> SaveUserInfoToServer(bool forceSave);

    // The board's current round, or -1.
    Future<int> Leaderboard_Info(int lbIndex);
    Future<bool> Leaderboard_Save(int lbIndex, int64_t score, std::string user_data = {}, int retryCount = 0);

    // The longest that start-up waits for the login, in seconds.
    float LoginWaitingTime = 0.05f;
    bool isLogin = false;
    // The round before the current one.
    std::array<LeaderBoardInfo, LeaderBoard::kCount> leaderBoardInfoPreList;
};
