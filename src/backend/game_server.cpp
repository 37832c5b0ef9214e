#include "backend/game_server.h"

#include <ctime>
#include <map>
#include <mutex>

#include "backend/accounts.h"
#include "backend/belongings.h"
#include "backend/boards/boards.h"
#include "backend/rooms/rooms.h"
#include "backend/storage/schema.h"
#include "engine/core/log.h"

namespace backend {
namespace {

constexpr std::string_view kGameCode = "com.tanquel.ktro";
constexpr int kHttpOk = 200;
constexpr int kHttpNotFound = 404;
constexpr int kHttpServerError = 500;

enum class Access { Anyone, Player };

struct Route {
    Access access;
    std::function<void(Call&)> handle;
};

template <class Part>
Route To(Part& part, void (Part::*handler)(Call&), Access access = Access::Player) {
    return {access, [&part, handler](Call& call) { (part.*handler)(call); }};
}

Response Refuse(const Refusal& refusal, int status = kHttpOk) {
    Json answer = {{"result_code", refusal.code}};
    for (const auto& [name, value] : refusal.details) answer[name] = value;
    return {.status = status, .body = PrintJson(answer)};
}

Response PlainText(std::string text, int status = kHttpOk) {
    return {.status = status, .body = std::move(text), .contentType = "text/plain"};
}

std::string HttpDate(std::time_t time) {
    constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm utc{};
    gmtime_r(&time, &utc);
    return fmt::format("{}, {:02} {} {} {:02}:{:02}:{:02} GMT", kDays[utc.tm_wday], utc.tm_mday, kMonths[utc.tm_mon],
                       utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
}

}  // namespace

struct GameServer::State {
    explicit State(Config given) : config(std::move(given)) { db.RunScript(kSchema); }

    Response Answer(const Request& request, int64_t now);
    Response Run(const Route& route, const Request& request, int64_t now);
    void PublicData(Call& call);

    // An operator's change, made like a request's.
    void Change(const std::function<void()>& change) {
        const std::lock_guard lock(mutex);
        Transaction transaction(db);
        change();
        transaction.Commit();
    }

    std::mutex mutex;
    Config config;
    Interceptor interceptor;
    Database db{config.databaseFile};
    Accounts accounts{db, config};
    Belongings belongings{db};
    Boards boards{db, config};
    Rooms rooms{config};

    const std::map<std::string_view, Route> routes = {
        {"user/v2/info", To(accounts, &Accounts::SignUp, Access::Anyone)},
        {"user/v2/auth", To(accounts, &Accounts::Describe)},
        {"user/nick", To(accounts, &Accounts::ChangeNickname)},
        {"user/out", To(accounts, &Accounts::RequestDeletion)},
        {"user/cancel", To(accounts, &Accounts::CancelDeletion, Access::Anyone)},
        {"game/data", To(*this, &State::PublicData, Access::Anyone)},
        {"game/save", To(belongings, &Belongings::Save)},
        {"game/get", To(belongings, &Belongings::Load)},
        {"game/reward", To(belongings, &Belongings::ListRewards)},
        {"game/receive", To(belongings, &Belongings::ClaimReward)},
        {"leaderboard/info", To(boards, &Boards::Info)},
        {"leaderboard/user_data", To(boards, &Boards::SaveUserData)},
        {"leaderboard/v2/get", To(boards, &Boards::OwnEntry)},
        {"leaderboard/v2/range", To(boards, &Boards::Range)},
        {"leaderboard/v2/pre_range", To(boards, &Boards::PreviousRange)},
        {"leaderboard/v2/choose", To(boards, &Boards::Choose)},
        {"leaderboard/v2/save", To(boards, &Boards::SaveScore)},
        {"leaderboard/v2/replace", To(boards, &Boards::ClaimRank)},
        {"room/connect", To(rooms, &Rooms::Connect)},
        {"room/disconnect", To(rooms, &Rooms::Disconnect)},
        {"room/join", To(rooms, &Rooms::Join)},
        {"room/create", To(rooms, &Rooms::Create)},
        {"room/publish", To(rooms, &Rooms::Publish)},
        {"room/poll", To(rooms, &Rooms::Poll)},
        {"room/leave", To(rooms, &Rooms::Leave)},
    };
};

Response GameServer::State::Answer(const Request& request, int64_t now) {
    if (std::optional<Response> instead = interceptor ? interceptor(request) : std::nullopt) return *instead;
    if (request.path.empty()) return PlainText("Third Touch game server\n");
    if (request.path == "ts") return PlainText(std::to_string(now));

    const auto route = routes.find(request.path);
    if (route == routes.end()) return Refuse({Code::NotFound}, kHttpNotFound);
    try {
        return Run(route->second, request, now);
    } catch (const Refusal& refusal) {
        return Refuse(refusal);
    } catch (const std::exception& error) {
        Log::Warning("The game server could not handle {}: {}", request.path, error.what());
        boards.ForgetCached();
        return PlainText("The server has failed.\n", kHttpServerError);
    }
}

Response GameServer::State::Run(const Route& route, const Request& request, int64_t now) {
    if (request.Text("game_code") != kGameCode) throw Refusal{Code::BadRequest};
    for (const AccountId removed : accounts.RemoveExpired(now)) boards.ForgetRemoved(removed);

    Transaction transaction(db);
    Call call{request, now};
    if (route.access == Access::Player) call.account = accounts.Authenticate(request);
    route.handle(call);
    transaction.Commit();
    return {.body = PrintJson(call.answer)};
}

void GameServer::State::PublicData(Call& call) {
    for (const char* key : {"pvp_ios_targetversion", "pvp_aos_targetversion", "pvp_sgs_targetversion"}) {
        call.answer["game_data"][key] = config.minimumVersion;
    }
}

GameServer::GameServer(Config config) : state(std::make_unique<State>(std::move(config))) {}
GameServer::~GameServer() = default;

Response GameServer::Handle(const Request& request) {
    const std::lock_guard lock(state->mutex);
    const int64_t now = state->config.now();
    Response response = state->Answer(request, now);
    response.date = HttpDate(now);
    return response;
}

void GameServer::Ban(const std::string& uuid) {
    state->Change([&] { state->accounts.Ban(state->accounts.ByUuid(uuid)); });
}

void GameServer::QueueReward(const std::string& uuid, const std::vector<RewardGoods>& goods) {
    state->Change([&] { state->belongings.QueueReward(state->accounts.ByUuid(uuid), goods); });
}

void GameServer::TurnRound(int board) {
    state->Change([&] { state->boards.TurnRound(board, state->config.now()); });
}

void GameServer::TakeRank(int board, const std::string& uuid, const std::string& rivalNickname) {
    state->Change([&] {
        const int64_t now = state->config.now();
        const AccountId rival = state->accounts.CreateRival(rivalNickname, now);
        state->boards.TakeRank(board, state->accounts.ByUuid(uuid), rival, now);
    });
}

void GameServer::SetMinimumVersion(std::string version) {
    state->Change([&] { state->config.minimumVersion = std::move(version); });
}

void GameServer::Intercept(Interceptor interceptor) {
    state->Change([&] { state->interceptor = std::move(interceptor); });
}

}  // namespace backend
