// The player's account on the game server: login, nickname, deletion, cloud save, rewards and the leaderboard caches.
// An operation starts at once, may be awaited or left to run, and ends with the manager in a full restart. A malformed
// answer is logged as a warning and counts as a failed request, so no caller has anything to catch.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/manager.h"
#include "online/leader_board_info.h"

class MoneyInfo;
class ServerValue;
class UserInfo;
struct ServerAnswer;

// What `SetNickName` answers; any other code is a failure too.
namespace NickNameResult {
inline constexpr int kChanged = 1;
inline constexpr int kTaken = -2;
inline constexpr int kForbidden = -3;
inline constexpr int kNotLoggedIn = -100;
inline constexpr int kEmpty = -101;
inline constexpr int kNotAlphanumeric = -102;
}  // namespace NickNameResult

class NetworkManager final : public Manager<NetworkManager> {
public:
    using LeaderBoardUserInfo = ::LeaderBoardUserInfo;
    using Boards = std::array<LeaderBoardInfo, LeaderBoard::kCount>;

    static constexpr float AutoSaveCoolTime = 20;
    static constexpr float MenuSaveCoolTime = 15;
    static constexpr float ReceiveRewardCoolTime = 20;
    static constexpr float LeaderLoadCoolTime = 20;
    static constexpr int RequestLeaveDays = 30;

    // These stand in for the token. The server refuses both, which leads to a sign-up.
    static constexpr const char* kNoAutoLogin = "NoAutoLogin";  // logged out: only the login window logs in
    static constexpr const char* kAutoLogin = "AutoLogin";      // the next start signs up afresh

    // ---- Account values, kept in the preferences

    std::string UserToken() const;
    std::string AccountID() const;
    std::string Platform() const;
    std::string NickName() const;
    std::string UUID() const;
    // The device's country code.
    std::string Nation() const;

    void SetUserToken(const std::string& token);
    void SetAccountID(const std::string& id);
    void SetPlatform(const std::string& name);
    // Only on this device, where the player's own board entries follow. `SetNickName` asks the server.
    void StoreNickName(const std::string& name);
    void SetUUID(const std::string& uuid);
    // Drops what was stored for the account that used this device before. The profile in memory stays.
    void ForgetPreviousAccount();

    // ---- Login

    Future<> AutoLogin();
    // Ends when the player has answered whatever it asked; after a ban it never does.
    Future<> Login();
    // Asks first; a yes drops the local save and restarts the game.
    void Logout();

    // ---- Deletion and nickname

    // The server's code, or 0. An accepted request drops the local save and quits.
    Future<int> RequestLeave();
    Future<int> RequestCancleLeave();
    Future<int> SetNickName(std::string nickname);

    // ---- Cloud save, public data and rewards

    Future<bool> SaveUserInfoToServer(bool forceSave);
    // Reports its outcome in a toast.
    Future<bool> MenuSaveUserInfoToServer();
    // Replaces the profile by the cloud's, whichever is newer, and answers the cloud's text.
    Future<std::optional<std::string>> LoadUserInfoFromServer();
    Future<bool> LoadPublicData();
    // Claims, grants and shows the pending rewards; false when there was nothing to show.
    Future<bool> LoadRewardInfoFromServer();

    // ---- Leaderboards. A read answers the server's code, or 0 when nothing was sent.

    // The board's current round, or -1.
    Future<int> Leaderboard_Info(int lbIndex);
    Future<int> Leaderboard_Range(int lbIndex, int start, int end, bool force, bool isClear);
    Future<int> Leaderboard_PreRange(int lbIndex, int start, int end, bool force);
    Future<int> Leaderboard_Choose(int lbIndex, std::vector<int> ranks, bool force);
    Future<bool> Leaderboard_Save(int lbIndex, int64_t score, std::string user_data = {}, int retryCount = 0);
    // Claims a rank on a ladder.
    Future<bool> Leaderboard_Replace(int lbIndex, int rank, std::string user_data, int retryCount = 0);
    Future<bool> Leaderboard_Save_UserData(int lbIndex, std::string user_data);
    // Posts the profile's stars and its best mini-game score.
    void Leaderboard_AutoSave();
    // Nothing for an entry that cannot be read.
    static std::optional<LeaderBoardUserInfo> ParseLeaderInfo(const ServerValue& entry);

    // The longest that start-up waits for the login, in seconds.
    float LoginWaitingTime = 0.05f;
    bool isLogin = false;
    float remainAutoSaveCoolTime = 0;
    float remainMenuSaveCoolTime = 0;
    float remainReceiveRewardCoolTime = 0;
    // The oldest version of the game that may play on the ladders, by store.
    std::string pvp_ios_targetversion = "0.0.0";
    std::string pvp_aos_targetversion = "0.0.0";
    std::string pvp_sgs_targetversion = "0.0.0";
    Boards leaderBoardInfoPreList;     // the previous round's top
    Boards leaderBoardInfoList;        // the current round: rank r is at index r - 1, gaps hold default entries
    Boards leaderBoardInfoChooseList;  // chosen ranks, in the server's order

private:
    struct BoardWrite;

    void OnFrame() override;

    // Starts an operation that answers `failure` when a request of its ends with an error.
    template <class T>
    Future<T> Start(Async<T> operation, T failure);

    Routine RunAutoLogin();
    Routine AttemptLogin();
    Routine TokenLogin();
    Routine Signup();
    Routine LoginFailed(ServerAnswer answer);
    Routine BannedPopupFunction();
    void LeaveAccount(const char* tokenMarker);

    Async<int> RunRequestLeave();
    Async<int> RunRequestCancleLeave();
    Async<int> RunSetNickName(std::string nickname);
    Routine LeaveCanclePopupFunction(int64_t requestTime, int64_t outTime);
    void LeaveFunction();

    Async<bool> RunSave(bool forceSave);
    Async<bool> RunMenuSave();
    Async<std::optional<std::string>> RunLoad();
    Async<bool> RunLoadPublicData();
    Routine KeepLaterSave();
    Routine OfferCloudSave();
    Routine SaveLoadPopupFunction(std::unique_ptr<UserInfo> serverUserInfo);

    Async<bool> RunLoadRewards();
    // Nothing when no claim succeeded.
    Async<std::optional<MoneyInfo>> ReceiveRewardFunction(std::vector<ServerValue> rewards);

    Async<int> ReadRound(int lbIndex);
    Async<int> ReadRange(int lbIndex, int start, int end, bool force, bool isClear);
    Async<int> ReadPreRange(int lbIndex, int start, int end, bool force);
    Async<int> ReadChosen(int lbIndex, std::vector<int> ranks, bool force);
    Async<bool> Write(BoardWrite write, int retryCount);
    Async<bool> WriteUserData(int lbIndex, std::string user_data);
    void ReadOwnEntry(LeaderBoardInfo& board, const ServerValue& answer) const;
};
