// The game server's protocol, one operation for each request. Every request is a multipart POST, and every answer a
// JSON object with a "result_code". Whatever goes wrong on the way is the code -1; an empty field, or an accepted
// answer that is malformed, throws a `RequestError`.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/async.h"
#include "engine/io/http_message.h"
#include "online/protocol/security_manager.h"
#include "online/protocol/server_value.h"

namespace ResultCode {
inline constexpr int kSuccess = 1;
inline constexpr int kNoAnswer = -1;
inline constexpr int kRoundClosed = -3;
inline constexpr int kTokenInvalid = -21;  // the account has logged in elsewhere
}  // namespace ResultCode

struct ServerAnswer {
    int code = ResultCode::kNoAnswer;
    // Absent after a failure and, except on the two login paths, with every negative code.
    ServerValue body;
};

class ServerApi {
public:
    enum LoginOrSignUpResult { Login = 1, SignUp = 2, Banned = -11, Leaved = -19 };

    struct RoundAnswer {
        int code = ResultCode::kNoAnswer;
        int round = 0;
        int64_t endTime = 0;
    };

    static constexpr const char* gameCode = "com.tanquel.ktro";
    static constexpr std::array<const char*, 5> lbCode = {"250311opjk", "250311ppsm", "250311qpn3", "250311iv9d",
                                                          "250805sipr"};
    // The host while the settings name none. No name server resolves it: the server inside the process answers.
    static constexpr const char* kInProcessHost = "game-server.invalid";

    static std::string hostUri();

    // The account's values, as they are when a request is built.
    static bool isLogin();
    static std::string UserToken();
    static std::string AccountID();
    static std::string Platform();
    static std::string NickName();
    static std::string Nation();
    static SecurityManager::KeyAndIV KeyAndIV() { return SecurityManager::Instance().GetKeyAndIV(); }

    // Unix seconds; nothing when the time server cannot be reached.
    static Async<std::optional<int64_t>> GetServerTime();
    // What "auth_code" carries.
    static std::string ClientProof(int64_t serverTime);

    // ---- Account

    static Async<ServerAnswer> User_Info(std::string authCode, std::string platform, std::string userId);
    static Async<ServerAnswer> User_Auth();
    static Async<int> User_Nick(std::string nickname);
    // 0 for every failure.
    static Async<int> RequestLeave(int delayDays);
    static Async<int> RequestCancleLeave();

    // ---- Cloud save, public data and rewards

    static Async<bool> SaveUserInfoToServer(std::string data);
    static Async<bool> SaveUserInfoToServer_CurrencyData(std::string data);
    static Async<std::optional<std::string>> LoadUserInfoFromServer();
    static Async<std::optional<ServerValue>> LoadPublicData();
    static Async<std::optional<std::vector<ServerValue>>> LoadRewardInfoFromServer();
    static Async<bool> ReceiveRewardFromServer(std::string reward_code);

    // ---- Leaderboards. While logged out they send nothing: reads answer -1 and writes 0 or false.

    static Async<RoundAnswer> Leaderboard_Info(int lbIndex);
    static Async<int> Leaderboard_Save(int lbIndex, int round, int64_t score, std::string user_data);
    static Async<ServerAnswer> Leaderboard_Get(int lbIndex, int round);
    static Async<ServerAnswer> Leaderboard_Range(int lbIndex, int start, int end);
    static Async<ServerAnswer> Leaderboard_PreRange(int lbIndex, int start, int end);
    static Async<bool> Leaderboard_Save_UserData(int lbIndex, std::string user_data);
    static Async<int> Leaderboard_Replace(int lbIndex, int round, int rank, std::string user_data);
    static Async<ServerAnswer> Leaderboard_Choose(int lbIndex, std::vector<int> rank);

    // ---- The exchange itself

    // A refused token opens the kick-out window, unless `isOpenDupliPopup` is false.
    static Async<ServerAnswer> Send(std::string path, std::vector<HttpField> fields, bool isOpenDupliPopup = true);

private:
    static constexpr const char* kSignUpPath = "user/v2/info";
    static constexpr const char* kTokenLoginPath = "user/v2/auth";

    static void DuplicateLoginAction();
};
