/*
 * Builds the form of each server operation and cuts the answer down to what callers need. The form
 * helpers are nested: a leaderboard form is a user form, which is a game form, and account values
 * are read from NetworkManager while the form is built. ServerApi::Send performs the exchange;
 * helpers here then reduce its answer to a code, a yes or no, or the game data. A RequestError
 * passes through to the caller.
 */
#include "online/protocol/server_api.h"

#include "engine/core/log.h"
#include "engine/io/configuration.h"
#include "online/network_manager.h"

namespace {

using Form = std::vector<HttpField>;

Form GameForm(Form fields = {}) {
    // Inserting at the front puts the outermost field first: a leaderboard form with "round" is
    // sent as game_code, user_token, lb_code, round.
    fields.insert(fields.begin(), {"game_code", ServerApi::gameCode});
    return fields;
}

Form UserForm(Form fields = {}) {
    // An empty token makes Send throw, so these forms need a stored token.
    fields.insert(fields.begin(), {"user_token", ServerApi::UserToken()});
    return GameForm(std::move(fields));
}

Form BoardForm(int lbIndex, Form fields = {}) {
    // Valid indices are 0 to 4. Others throw std::out_of_range, which handlers of RequestError do
    // not catch.
    fields.insert(fields.begin(), {"lb_code", ServerApi::lbCode.at(lbIndex)});
    return UserForm(std::move(fields));
}

HttpField Number(const char* name, int64_t value) { return {name, std::to_string(value)}; }

// An empty field cannot be sent, and a device without a country must still be able to sign up.
std::string SignUpNation() {
    const std::string nation = ServerApi::Nation();
    return nation.empty() ? Service<Configuration>().Text("server.fallback_country") : nation;
}

// Lets a plain function that returns an Async answer without sending a request.
template <class T>
Async<T> AtOnce(T result) {
    co_return result;
}

Async<int> CodeOf(Async<ServerAnswer> exchange) { co_return (co_await exchange).code; }
// Code 1 alone counts as success; any other code, even a positive one such as 2, gives false.
Async<bool> Succeeds(Async<ServerAnswer> exchange) { co_return (co_await exchange).code == ResultCode::kSuccess; }

Async<ServerAnswer> ReadBoard(const char* path, int lbIndex, Form fields) {
    // The default answer has the code -1 and no body, just like a request that got no answer. The
    // login check comes before the form is built, so neither the index nor the token is looked at
    // while logged out.
    if (!ServerApi::isLogin()) return AtOnce(ServerAnswer());
    return ServerApi::Send(path, BoardForm(lbIndex, std::move(fields)));
}

Async<int> WriteBoard(const char* path, int lbIndex, Form fields) {
    if (!ServerApi::isLogin()) return AtOnce(0);
    return CodeOf(ServerApi::Send(path, BoardForm(lbIndex, std::move(fields))));
}

Async<bool> SaveEntry(const char* key, std::string data) {
    return Succeeds(ServerApi::Send("game/save", UserForm({{"game_key", key}, {"game_data", std::move(data)}})));
}

// The answer's "game_data", when the request succeeded and there is something in it.
Async<std::optional<ServerValue>> LoadGameData(const char* path, Form form) {
    const ServerAnswer answer = co_await ServerApi::Send(path, form);
    // A null or empty "game_data" means that nothing is stored. If a successful answer lacks the
    // member altogether, HasMembers throws.
    if (answer.code != ResultCode::kSuccess || !answer.body["game_data"].HasMembers()) co_return std::nullopt;
    co_return answer.body["game_data"];
}

Form CancelForm(const std::string& proof) {
    // Names the account by platform and id, with the proof in place of a user token.
    return GameForm({{"auth_code", proof}, {"platform", ServerApi::Platform()}, {"user_id", ServerApi::AccountID()}});
}

}  // namespace

bool ServerApi::isLogin() { return NetworkManager::Instance().isLogin; }
std::string ServerApi::UserToken() { return NetworkManager::Instance().UserToken(); }
std::string ServerApi::AccountID() { return NetworkManager::Instance().AccountID(); }
std::string ServerApi::Platform() { return NetworkManager::Instance().Platform(); }
std::string ServerApi::NickName() { return NetworkManager::Instance().NickName(); }
std::string ServerApi::Nation() { return NetworkManager::Instance().Nation(); }

Async<ServerAnswer> ServerApi::User_Info(std::string authCode, std::string platform, std::string userId) {
    return Send(kSignUpPath, GameForm({{"auth_code", std::move(authCode)},
                                       {"platform", std::move(platform)},
                                       {"user_id", std::move(userId)},
                                       {"user_nation", SignUpNation()}}));
}

// The window stays shut for a refused token, because TokenLogin handles that case itself by
// signing up.
Async<ServerAnswer> ServerApi::User_Auth() { return Send(kTokenLoginPath, UserForm(), false); }

Async<int> ServerApi::User_Nick(std::string nickname) {
    return CodeOf(Send("user/nick", UserForm({{"nickname", std::move(nickname)}})));
}

Async<int> ServerApi::RequestLeave(int delayDays) {
    Form form;
    form.push_back(Number("delay_day", delayDays));
    const ServerAnswer answer = co_await Send("user/out", UserForm(form));
    // Send leaves out the body for a negative code on this path, so a refusal and a missing answer
    // both become 0.
    co_return answer.body.Exists() ? answer.code : 0;
}

Async<int> ServerApi::RequestCancleLeave() {
    const std::optional<int64_t> time = co_await GetServerTime();
    const Form form = CancelForm(ClientProof(time.value_or(0)));
    co_return co_await CodeOf(Send("user/cancel", form));
}

Async<bool> ServerApi::SaveUserInfoToServer(std::string data) { return SaveEntry("data", std::move(data)); }

Async<bool> ServerApi::SaveUserInfoToServer_CurrencyData(std::string data) {
    return SaveEntry("CurrencyData", std::move(data));
}

Async<std::optional<std::string>> ServerApi::LoadUserInfoFromServer() {
    Form form = UserForm();
    form.push_back({"game_key", "data"});
    const std::optional<ServerValue> saves = co_await LoadGameData("game/get", form);
    // A null save counts as no save. An absent one is not null, so Text throws for it.
    if (!saves || (*saves)["data"].IsNull()) co_return std::nullopt;
    co_return (*saves)["data"].Text();
}

// Needs no login, as the form carries just the game code.
Async<std::optional<ServerValue>> ServerApi::LoadPublicData() { return LoadGameData("game/data", GameForm()); }

Async<std::optional<std::vector<ServerValue>>> ServerApi::LoadRewardInfoFromServer() {
    const Form form = UserForm();
    const ServerAnswer answer = co_await Send("game/reward", form);
    // Nothing means that the request failed; an empty list means that no reward is waiting.
    if (answer.code != ResultCode::kSuccess) co_return std::nullopt;

    std::vector<ServerValue> rewards = answer.body["reward_data"].Elements();
    // Checked for the whole list before the caller claims the first reward, so a malformed list
    // costs none of them.
    for (const ServerValue& reward : rewards) {
        if (!reward.IsObject()) throw RequestError("a reward is not an object");
    }
    co_return rewards;
}

Async<bool> ServerApi::ReceiveRewardFromServer(std::string reward_code) {
    return Succeeds(Send("game/receive", UserForm({{"reward_code", std::move(reward_code)}})));
}

Async<ServerApi::RoundAnswer> ServerApi::Leaderboard_Info(int lbIndex) {
    const Form noFields;
    const ServerAnswer answer = co_await ReadBoard("leaderboard/info", lbIndex, noFields);
    RoundAnswer result{.code = answer.code};
    // Looking up a member of an absent body gives an absent value, so this is fine after a
    // failure. With a code of 0 or less, or without board data, round and endTime stay 0.
    if (const ServerValue board = answer.body["lb_data"]; answer.code > 0 && board.Exists()) {
        result.round = board["round"].Int();
        result.endTime = board["end_time"].Long();
    }
    co_return result;
}

Async<int> ServerApi::Leaderboard_Save(int lbIndex, int round, int64_t score, std::string user_data) {
    Form fields = {Number("round", round), Number("score", score)};
    // Left out when empty, because Send throws for an empty field.
    if (!user_data.empty()) fields.push_back({"user_data", std::move(user_data)});
    return WriteBoard("leaderboard/v2/save", lbIndex, std::move(fields));
}

Async<ServerAnswer> ServerApi::Leaderboard_Get(int lbIndex, int round) {
    return ReadBoard("leaderboard/v2/get", lbIndex, {Number("round", round)});
}

Async<ServerAnswer> ServerApi::Leaderboard_Range(int lbIndex, int start, int end) {
    return ReadBoard("leaderboard/v2/range", lbIndex, {Number("rank_start", start), Number("rank_end", end)});
}

Async<ServerAnswer> ServerApi::Leaderboard_PreRange(int lbIndex, int start, int end) {
    return ReadBoard("leaderboard/v2/pre_range", lbIndex, {Number("rank_start", start), Number("rank_end", end)});
}

Async<bool> ServerApi::Leaderboard_Save_UserData(int lbIndex, std::string user_data) {
    // WriteBoard answers 0 while logged out, which the test below would take for success, so the
    // login has to be checked here first.
    if (!isLogin()) co_return false;
    Form fields;
    fields.push_back({"user_data", std::move(user_data)});
    co_return co_await WriteBoard("leaderboard/user_data", lbIndex, fields) >= 0;
}

Async<int> ServerApi::Leaderboard_Replace(int lbIndex, int round, int rank, std::string user_data) {
    // Unlike Leaderboard_Save, this sends the user data in any case, so an empty text throws.
    return WriteBoard("leaderboard/v2/replace", lbIndex,
                      {Number("round", round), {"user_data", std::move(user_data)}, Number("rank", rank)});
}

Async<ServerAnswer> ServerApi::Leaderboard_Choose(int lbIndex, std::vector<int> rank) {
    // Without ranks the field would be empty and Send would throw; the caller gets the code -1
    // instead.
    if (!isLogin() || rank.empty()) co_return ServerAnswer();
    Form fields;
    // The reference points into the vector, so no field may be added while the loop fills it.
    // Ranks 3, 7 and 12 become "3,7,12".
    std::string& ranks = fields.emplace_back(HttpField{"rank", ""}).value;
    for (const int one : rank) ranks += (ranks.empty() ? "" : ",") + std::to_string(one);

    const ServerAnswer answer = co_await ReadBoard("leaderboard/v2/choose", lbIndex, fields);
    // Text throws for an absent body, hence the test.
    Log::Debug("Leaderboard_Choose : {}", answer.body.Exists() ? answer.body.Text() : "null");
    co_return answer;
}
