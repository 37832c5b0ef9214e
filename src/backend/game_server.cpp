/*
 * Answers requests by path, mostly through handlers that run in a transaction and may be run again
 * from the start. `Handle` calls `Answer`, which deals itself with the few paths that need no
 * store and passes the others to `Run`; that sweeps, authenticates, calls the route's handler and
 * joins the parts of the answer. Requests, sweeps and operators' calls all reach the store through
 * `Transact`, which begins, repeats and commits. What lives from one request to the next sits in
 * `State`, and effects that must wait for a commit go through `onCommit`. `AnswerAtOnce` is a
 * shortcut beside this path, and leaves to `Handle` whatever it cannot settle.
 */
#include "backend/game_server.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <limits>
#include <map>
#include <mutex>
#include <random>
#include <thread>

#include "backend/accounts.h"
#include "backend/belongings.h"
#include "backend/boards/boards.h"
#include "backend/quotas.h"
#include "backend/rooms/rooms.h"
#include "backend/storage/kept_rows.h"
#include "backend/storage/store.h"
#include "engine/core/log.h"

namespace backend {
namespace {

constexpr std::string_view kGameCode = "com.tanquel.ktro";
constexpr int kHttpOk = 200;
constexpr int kHttpNotFound = 404;
constexpr int kHttpServerError = 500;

constexpr int kHttpUnavailable = 503;
// Requests that got in each other's way run again, after a pause that grows and differs between them, for as long as
// a player would wait: on a busy ladder a few may collide many times in a row.
constexpr auto kConflictBudget = std::chrono::seconds(2);
constexpr auto kFirstPause = std::chrono::microseconds(200);
constexpr auto kLongestPause = std::chrono::milliseconds(50);
// A request that has not begun waits this long for a database that has gone away, say to restart.
constexpr auto kReconnectPause = std::chrono::milliseconds(100);
constexpr int kMaxReconnects = 50;
constexpr int64_t kForgetWholeSeconds = 60 * 60;
// Before what a handler writes as text, for the answer's other members: a result code, mostly.
constexpr size_t kAnswerRoom = 64;

// For `Player`, `Run` authenticates the request before the handler sees it; for `Anyone`,
// `Call::account` stays 0.
enum class Access { Anyone, Player };

// What a request works with: one connection, inside one transaction.
struct Parts {
    Accounts accounts;
    Belongings belongings;
    Boards boards;
    Rooms rooms;
    Quotas quotas;
};

// How `Run` serves one path. `intent` is the full transaction the handler may need; without `turn`
// and `cheapIntent` that is the only one tried.
struct Route {
    Access access;
    Database::Intent intent;
    std::function<void(Parts&, Call&)> handle;
    // Of a request that waits for a turn in the database: which one.
    std::function<std::optional<int64_t>(const Request&)> turn;
    // Of a request that most often needs less than `intent`, what it tries first (`Call::isCheapTry`).
    std::optional<Database::Intent> cheapIntent;
};

// Ties a handler to the part it belongs to, so that the table can name both before any part
// exists: the route for "game/save" ends up calling `parts.belongings.Save(call)`.
template <class Part>
Route To(Part Parts::*part, void (Part::*handler)(Call&), Access access = Access::Player,
         Database::Intent intent = Database::Intent::Write) {
    return {access, intent, [part, handler](Parts& parts, Call& call) { (parts.*part.*handler)(call); }};
}

template <class Part>
Route Reading(Part Parts::*part, void (Part::*handler)(Call&)) {
    return To(part, handler, Access::Player, Database::Intent::Read);
}

// For a request that writes only the player's own rows.
template <class Part>
Route OwnWriting(Part Parts::*part, void (Part::*handler)(Call&), Access access = Access::Player) {
    return To(part, handler, access, Database::Intent::WriteOwn);
}

// For a request that most often needs only `cheap`, and says when it needs more.
Route TryingFirst(Database::Intent cheap, Route route) {
    route.cheapIntent = cheap;
    return route;
}

// The intent and the turn belong together: `Transact` queues this server's own requests only when
// it is given a turn, whatever the intent.
template <class Part>
Route InTurn(Part Parts::*part, void (Part::*handler)(Call&), std::optional<int64_t> (*turn)(const Request&)) {
    Route route = To(part, handler, Access::Player, Database::Intent::WriteInTurn);
    route.turn = turn;
    return route;
}

// Sleeps for a random time below a limit that doubles with each attempt: under 400 microseconds
// after the first, under 25.6 milliseconds after the seventh, and under 50 milliseconds from the
// eighth on. The generator is seeded for each thread, so that two requests that collided are
// unlikely to wake together and collide again.
void PauseBefore(int attempt) {
    thread_local std::mt19937 random(std::random_device{}());
    // The shift stops growing at 10, which keeps it in range however many attempts there have
    // been.
    const auto longest = std::min<std::chrono::microseconds>(kFirstPause * (1 << std::min(attempt, 10)), kLongestPause);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % longest.count()));
}

// An answer whose body follows `room` bytes of room.
Response Answered(const Json& answer, size_t room, int status = kHttpOk) {
    std::string body(room, ' ');
    AppendJson(body, answer);
    return {.status = status, .body = std::move(body), .bodyAt = room};
}

Response Refuse(const Refusal& refusal, size_t room) {
    Json answer = {{"result_code", refusal.code}};
    // The details join the code at the top level of the answer, so one named "result_code" would
    // replace it.
    for (const auto& [name, value] : refusal.details) answer[name] = value;
    return Answered(answer, room, refusal.httpStatus);
}

Response PlainText(std::string_view text, size_t room, int status = kHttpOk) {
    std::string body(room, ' ');
    body += text;
    return {.status = status, .body = std::move(body), .bodyAt = room, .contentType = "text/plain"};
}

// Made once a second on each thread rather than for every answer.
const std::string& HttpDate(std::time_t time) {
    constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Being local to the thread, the kept text needs no lock. The reference that is returned
    // changes its content when the same thread asks for another second, so callers copy it.
    thread_local std::time_t madeAt = -1;
    thread_local std::string date;
    if (time == madeAt) return date;
    std::tm utc{};
    gmtime_r(&time, &utc);
    // The names come from tables because HTTP wants them in English whatever the locale: time 0
    // gives "Thu, 01 Jan 1970 00:00:00 GMT".
    date = fmt::format("{}, {:02} {} {} {:02}:{:02}:{:02} GMT", kDays[utc.tm_wday], utc.tm_mday, kMonths[utc.tm_mon],
                       utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    madeAt = time;
    return date;
}

}  // namespace

struct GameServer::State {
    explicit State(Config given) : config(std::move(given)), store(config.database, config.syncsEachCommit) {}

    // With `room` bytes before the body, as `Handle` says.
    Response Answer(const Request& request, int64_t now, size_t room);
    Response Run(const Route& route, const Request& request, int64_t now, size_t room);
    // Removes the accounts whose grace period has ended, at most once a second; until then `Accounts` refuses them.
    // Once an hour it also drops the allowances that are whole again.
    void SweepExpired(int64_t now);
    static void PublicData(const State& state, Call& call);
    void MarkHeard(AccountId account, int64_t now);
    // Runs `work` in a transaction of its own, again while other transactions get in its way. One that will wait for
    // a turn in the database waits for this server's other requests of that turn first.
    void Transact(Database::Intent intent, const std::function<void(Parts&, std::vector<std::function<void()>>&)>& work,
                  std::optional<int64_t> turn = std::nullopt);

    // This must stay declared before `store` and `computerOpponents`, which are built from it:
    // members are initialised in the order of their declaration.
    Config config;
    Store store;
    // These stay as long as the server does, while the `Parts` that are given them are built anew
    // for every transaction.
    ScoreOrders scoreOrders;
    KnownRounds knownRounds{};
    KnownShown knownShown;
    KnownSignIns knownSignIns;
    ComputerOpponents computerOpponents{config.computerOpponents};
    // The second of the last sweep that was begun. It starts at a value no clock gives, so the
    // first request sweeps, and `AnswerAtOnce` reads it to know whether this second's sweep has
    // been claimed.
    std::atomic<int64_t> sweptAt{std::numeric_limits<int64_t>::min()};
    std::atomic<int64_t> wholeForgottenAt = 0;
    // For the operator's settings, which requests only read.
    mutable std::mutex settingsMutex;
    std::shared_ptr<const Interceptor> interceptor;

    // Never changed once built, so requests look paths up without a lock. A route inside
    // `TryingFirst` has two steps: "room/poll" runs as `Read`, and only if `Poll` throws
    // `NeedsMore` again as `Write`.
    const std::map<std::string_view, Route> routes = {
        {"user/v2/info",
         TryingFirst(Database::Intent::WriteOne, OwnWriting(&Parts::accounts, &Accounts::SignUp, Access::Anyone))},
        {"user/v2/auth", Reading(&Parts::accounts, &Accounts::Describe)},
        {"user/nick", To(&Parts::accounts, &Accounts::ChangeNickname)},
        {"user/out", To(&Parts::accounts, &Accounts::RequestDeletion)},
        {"user/cancel", To(&Parts::accounts, &Accounts::CancelDeletion, Access::Anyone)},
        {"game/save", OwnWriting(&Parts::belongings, &Belongings::Save)},
        {"game/get", Reading(&Parts::belongings, &Belongings::Load)},
        {"game/reward", Reading(&Parts::belongings, &Belongings::ListRewards)},
        {"game/receive", OwnWriting(&Parts::belongings, &Belongings::ClaimReward)},
        {"leaderboard/info", Reading(&Parts::boards, &Boards::Info)},
        {"leaderboard/user_data", OwnWriting(&Parts::boards, &Boards::SaveUserData)},
        {"leaderboard/v2/get", Reading(&Parts::boards, &Boards::OwnEntry)},
        {"leaderboard/v2/range", Reading(&Parts::boards, &Boards::Range)},
        {"leaderboard/v2/pre_range", Reading(&Parts::boards, &Boards::PreviousRange)},
        {"leaderboard/v2/choose", Reading(&Parts::boards, &Boards::Choose)},
        {"leaderboard/v2/save", TryingFirst(Database::Intent::Read, OwnWriting(&Parts::boards, &Boards::SaveScore))},
        {"leaderboard/v2/replace", InTurn(&Parts::boards, &Boards::ClaimRank, &Boards::TurnOf)},
        {"room/connect", To(&Parts::rooms, &Rooms::Connect)},
        {"room/disconnect", To(&Parts::rooms, &Rooms::Disconnect)},
        {"room/join", To(&Parts::rooms, &Rooms::Join)},
        {"room/create", To(&Parts::rooms, &Rooms::Create)},
        {"room/publish", To(&Parts::rooms, &Rooms::Publish)},
        {"room/poll", TryingFirst(Database::Intent::Read, To(&Parts::rooms, &Rooms::Poll))},
        {"room/leave", To(&Parts::rooms, &Rooms::Leave)},
    };
};

void GameServer::State::Transact(Database::Intent intent,
                                 const std::function<void(Parts&, std::vector<std::function<void()>>&)>& work,
                                 std::optional<int64_t> turn) {
    // Taken before a connection is borrowed, so that requests queuing for the same turn do not use
    // up the store's connections while they wait. It is held through every repeat, until this
    // returns.
    const std::unique_lock<std::mutex> localTurn = turn ? store.TakeLocalTurn(*turn) : std::unique_lock<std::mutex>();
    // Read after the local turn is taken: time spent queuing for it does not count against the
    // conflict budget.
    const auto start = std::chrono::steady_clock::now();
    for (int attempt = 1, reconnects = 0;; ++attempt) {
        bool hasBegun = false;
        try {
            const Store::Lease db = store.Borrow();
            // A new list for each attempt, so that what a failed attempt wanted done after its
            // commit is dropped with it.
            std::vector<std::function<void()>> onCommit;
            Transaction transaction(*db, intent);
            hasBegun = true;
            // The parts are bound to this attempt's connection and cannot outlive it. `Boards`
            // gets the list itself and can add to it directly, where other handlers go through
            // `Call::onCommit`.
            Parts parts{{*db, config, knownSignIns},
                        Belongings(*db),
                        {*db, config, scoreOrders, knownRounds, knownShown, onCommit},
                        {*db, config, computerOpponents},
                        {*db, config.quotas}};
            try {
                work(parts, onCommit);
            } catch (const DatabaseError&) {
                throw;
            } catch (...) {
                // A refusal of what was asked stands only for a player whose sign-in holds.
                db->SendExpected();
                // `NeedsMore` leaves this way too. The outer handler catches only `DatabaseError`,
                // so neither it nor a refusal is tried again here, and neither reaches the commit.
                throw;
            }
            transaction.Commit();
            // These run while the connection and any local turn are still held, so they should be
            // brief.
            for (const auto& then : onCommit) then();
            return;
        } catch (const DatabaseError& error) {
            // Before its transaction began a request has done nothing, and may wait for a new connection. One that
            // loses its connection later fails, because whether its commit took place is not known.
            const bool hasDoneNothing = !hasBegun || !error.hasBegun;
            // Only losses that may be repeated are counted. The first is tried again at once, the
            // next 48 after a pause each, about 4.8 seconds in all, and the fiftieth falls through
            // to the `throw` below.
            if (error.kind == DatabaseError::Kind::Lost && hasDoneNothing && ++reconnects < kMaxReconnects) {
                if (reconnects > 1) std::this_thread::sleep_for(kReconnectPause);
                continue;
            }
            if (error.kind != DatabaseError::Kind::Conflict) throw;
            // The budget is looked at only after a conflict, so an attempt that began within it
            // may still finish and commit beyond it.
            if (std::chrono::steady_clock::now() - start > kConflictBudget) throw;
            PauseBefore(attempt);
        }
    }
}

Response GameServer::State::Answer(const Request& request, int64_t now, size_t room) {
    std::shared_ptr<const Interceptor> intercepting;
    {
        const std::lock_guard lock(settingsMutex);
        // The pointer is copied under the lock and called outside it, so a stalling interceptor
        // holds up no other request, and one replaced meanwhile lives until this call ends.
        intercepting = interceptor;
    }
    if (std::optional<Response> instead = intercepting ? (*intercepting)(request) : std::nullopt) return *instead;
    if (request.path.empty()) return PlainText("Third Touch game server\n", room);
    if (request.path == "ts") return PlainText(std::to_string(now), room);

    try {
        if (request.path == "game/data") {
            if (request.Text("game_code") != kGameCode) throw Refusal{Code::BadRequest};
            // This `Call` belongs to no transaction: the answer comes from the configuration
            // alone, and the path has no entry in `routes`.
            Call call{request, now};
            PublicData(*this, call);
            return Answered(call.answer, room);
        }
        const auto route = routes.find(request.path);
        if (route == routes.end()) return Refuse({Code::NotFound, {}, kHttpNotFound}, room);
        return Run(route->second, request, now, room);
    } catch (const Refusal& refusal) {
        return Refuse(refusal, room);
    } catch (const DatabaseError& error) {
        // `Failed` goes on to `Handle`, which answers with HTTP 500. The other kinds get HTTP 503,
        // which tells the client that the same request may succeed later.
        if (error.kind == DatabaseError::Kind::Failed) throw;
        Log::Warning("The game server could not handle {}: {}", request.path, error.what());
        return PlainText(error.kind == DatabaseError::Kind::Lost
                             ? "The database is unavailable for a moment; the request may be sent again.\n"
                             : "The server is too busy for the moment; the request may be sent again.\n",
                         room, kHttpUnavailable);
    }
}

Response GameServer::State::Run(const Route& route, const Request& request, int64_t now, size_t room) {
    if (request.Text("game_code") != kGameCode) throw Refusal{Code::BadRequest};
    // Comes before the request's own transaction, not inside it, so a handler that is refused does
    // not undo the sweep.
    SweepExpired(now);
    Json answer;
    // What the handler writes follows room for the answer's other members, and before them the head's.
    const size_t writtenAt = room + kAnswerRoom;
    std::string written;
    AccountId heard = 0;
    bool mayExpect = true;
    // Captures `mayExpect` by reference, so that a change made in the loop below holds for the
    // next attempt.
    const auto attempt = [&](Database::Intent intent, bool isCheapTry) {
        Transact(
            intent,
            [&](Parts& parts, std::vector<std::function<void()>>& onCommit) {
                Call call{request, now};
                call.isCheapTry = isCheapTry;
                call.mayExpect = mayExpect;
                // Filled anew in every run, so no text of an earlier one remains. With 100 bytes
                // of head room the handler's text starts at 164, and a size of still 164
                // afterwards means that it wrote none.
                call.written.assign(writtenAt, ' ');
                if (route.access == Access::Player) {
                    call.account =
                        parts.accounts.Authenticate(request, intent == Database::Intent::WriteOwn, mayExpect);
                }
                route.handle(parts, call);
                // Comes after the handler, which sets `storedBytes`, and in the same transaction:
                // if this throws, what the handler stored is not committed either.
                parts.quotas.Take(Quotas::UseOf(call));
                for (auto& then : call.onCommit) onCommit.push_back(std::move(then));
                answer = std::move(call.answer);
                written = std::move(call.written);
                // Set in every run, also to 0, so that the mark follows the run that committed and
                // not one before it.
                heard = call.isHeard ? call.account : 0;
            },
            route.turn ? route.turn(request) : std::nullopt);
    };
    // Goes round at most twice. With a cheap intent each round may take two steps, so a request
    // can run up to four times, not counting the repeats inside `Transact`.
    for (;;) {
        try {
            try {
                attempt(route.cheapIntent.value_or(route.intent), route.cheapIntent.has_value());
            } catch (const NeedsMore&) {
                // Still inside the outer `try`, so an unmet expectation in the full transaction is
                // caught below as well, and the next round starts from the cheap one again.
                attempt(route.intent, false);
            }
            break;
        } catch (const DatabaseError& error) {
            if (error.kind != DatabaseError::Kind::Unmet || !mayExpect) throw;
            mayExpect = false;
        }
    }
    if (heard) MarkHeard(heard, now);
    // Nothing was written as text, so the buffer is cut back to the head's room and takes the
    // whole answer.
    if (written.size() == writtenAt) {
        written.resize(room);
        AppendJson(written, answer);
        return {.body = std::move(written), .bodyAt = room};
    }
    std::string members = PrintJson(answer);
    // The closing brace becomes the comma before the written members. This relies on `answer`
    // having at least one member, as it has from the start with "result_code", and on the written
    // text being members without braces around them.
    members.back() = ',';
    // Members too long for the room kept for them cost a copy of the whole text; the body then
    // starts exactly at `room`.
    if (members.size() > kAnswerRoom) {
        std::string body(room, ' ');
        body += members;
        body += std::string_view(written).substr(writtenAt);
        body += '}';
        return {.body = std::move(body), .bodyAt = room};
    }
    // The members are laid right against the text, which need not move. `{"result_code":1,` is 17
    // bytes, so with 100 bytes of head room the body starts at 164 - 17 = 147, and never before
    // `room`.
    const size_t bodyAt = writtenAt - members.size();
    written.replace(bodyAt, members.size(), members);
    written += '}';
    return {.body = std::move(written), .bodyAt = bodyAt};
}

// The request has committed and its answer stands; a mark that fails now is made by the next poll.
void GameServer::State::MarkHeard(AccountId account, int64_t now) {
    try {
        // Here `WriteOne` carries a single mark in its own transaction, so a conflict over it
        // repeats the mark and not the request.
        Transact(Database::Intent::WriteOne, [&](Parts& parts, auto&) { parts.rooms.MarkHeard(account, now); });
    } catch (const DatabaseError& error) {
        if (error.kind == DatabaseError::Kind::Failed) throw;
        Log::Warning("The game server could not mark a room connection as heard from: {}", error.what());
    }
}

void GameServer::State::SweepExpired(int64_t now) {
    int64_t last = sweptAt.load();
    // Of the requests that come in the same second, the one whose exchange succeeds sweeps, and
    // the others go on without waiting for it. The second is claimed before the work, so a sweep
    // that throws is taken up again in another second.
    if (last == now || !sweptAt.compare_exchange_strong(last, now)) return;
    const bool isForgetting = now - wholeForgottenAt >= kForgetWholeSeconds;
    Transact(Database::Intent::Write, [&](Parts& parts, std::vector<std::function<void()>>& onCommit) {
        for (const AccountId removed : parts.accounts.RemoveExpired(now)) {
            // `removed` is captured by value because this runs after the loop has ended.
            // Forgetting waits for the commit, since a sweep that is rolled back leaves the
            // account in place.
            onCommit.push_back([this, removed] { scoreOrders.Forget(removed); });
        }
        if (isForgetting) parts.quotas.ForgetWhole(now);
    });
    // Set only after the commit, so that a failed sweep leaves the allowances due for the next
    // one.
    if (isForgetting) wholeForgottenAt = now;
}

void GameServer::State::PublicData(const State& state, Call& call) {
    // Guards `minimumVersion`, which `SetMinimumVersion` may replace while requests are being
    // answered.
    const std::lock_guard lock(state.settingsMutex);
    for (const char* key : {"pvp_ios_targetversion", "pvp_aos_targetversion", "pvp_sgs_targetversion"}) {
        call.answer["game_data"][key] = state.config.minimumVersion;
    }
}

GameServer::GameServer(Config config) : state(std::make_unique<State>(std::move(config))) {}
GameServer::~GameServer() = default;

int GameServer::StoreConnections() const { return state->store.MaxConnections(); }

// Must agree with the paths that `Answer` settles before it looks at `routes`: a path added only
// here would make the caller's thread wait for the store.
bool GameServer::IsAnsweredAtOnce(std::string_view path) { return path.empty() || path == "ts" || path == "game/data"; }

std::optional<Response> GameServer::AnswerAtOnce(const Request& request, size_t headRoom) {
    const KeptRows* const kept = state->store.Kept();
    if (!kept || !Boards::IsPage(request.path)) return std::nullopt;
    const int64_t now = state->config.now();
    // Each second's first request sweeps, in the store.
    if (state->sweptAt.load() != now) return std::nullopt;
    {
        const std::lock_guard lock(state->settingsMutex);
        // An interceptor is to see every request, and only `Answer` calls it.
        if (state->interceptor) return std::nullopt;
    }
    try {
        if (request.Text("game_code") != kGameCode) return std::nullopt;
        const std::optional<AccountId> asker = Accounts::KeptSignIn(request, *kept);
        if (!asker) return std::nullopt;
        std::string body(headRoom, ' ');
        // The start that `Run` would make from an answer holding only its result code;
        // `PageAtOnce` adds the other members after the comma. If it gives up halfway, the
        // unfinished body is dropped.
        body += R"({"result_code":1,)";
        if (!Boards::PageAtOnce(request, *asker, now, *kept, state->scoreOrders, body)) return std::nullopt;
        body += '}';
        return Response{.body = std::move(body), .bodyAt = headRoom, .date = HttpDate(now)};
    } catch (const Refusal&) {
        // The refusal itself is discarded: `Handle` comes to its own and turns it into the answer.
        return std::nullopt;
    } catch (const std::exception&) {
        // The workers answer it, and tell what failed.
        return std::nullopt;
    }
}

Response GameServer::Handle(const Request& request, size_t headRoom) {
    // Read once, so that the sweep, the handler and the answer's date agree on the second even
    // when the request takes longer.
    const int64_t now = state->config.now();
    Response response;
    try {
        response = state->Answer(request, now, headRoom);
    } catch (const std::exception& error) {
        Log::Warning("The game server could not handle {}: {}", request.path, error.what());
        response = PlainText("The server has failed.\n", headRoom, kHttpServerError);
    }
    // An interceptor's answers come without room, and an answer that was partly written as text may have more.
    if (response.bodyAt < headRoom) {
        // An interceptor's body at 0 with 100 bytes of head room is moved up by 100.
        response.body.insert(0, headRoom - response.bodyAt, ' ');
        response.bodyAt = headRoom;
    } else if (headRoom == 0 && response.bodyAt > 0) {
        // Without head room a partly written answer may start at 47, that is 64 - 17, and those
        // spaces must not be sent. With head room, extra space in front is left, since `bodyAt`
        // tells where the body begins.
        response.body.erase(0, response.bodyAt);
        response.bodyAt = 0;
    }
    response.date = HttpDate(now);
    return response;
}

void GameServer::Ban(const std::string& uuid) {
    // Unlike `Handle`, the operators' calls let exceptions through to their caller. The player is
    // looked up inside the transaction, so a repeat after a conflict looks again.
    state->Transact(Database::Intent::Write,
                    [&](Parts& parts, auto&) { parts.accounts.Ban(parts.accounts.ByUuid(uuid)); });
}

void GameServer::QueueReward(const std::string& uuid, const std::vector<RewardGoods>& goods) {
    state->Transact(Database::Intent::Write,
                    [&](Parts& parts, auto&) { parts.belongings.QueueReward(parts.accounts.ByUuid(uuid), goods); });
}

void GameServer::TurnRound(int board) {
    state->Transact(Database::Intent::Write,
                    [&](Parts& parts, auto&) { parts.boards.TurnRound(board, state->config.now()); });
}

size_t GameServer::RoundsKept(int board) { return state->scoreOrders.RoundsHeld(board); }

void GameServer::TakeRank(int board, const std::string& uuid, const std::string& rivalNickname) {
    // The rival is created in the transaction that gives it the rank, so an attempt that fails
    // leaves no stray player behind. The board's turn is taken first, so such calls on one server
    // queue up instead of colliding.
    state->Transact(
        Database::Intent::WriteInTurn,
        [&](Parts& parts, auto&) {
            const int64_t now = state->config.now();
            const AccountId rival = parts.accounts.CreateRival(rivalNickname, now);
            parts.boards.TakeRank(board, parts.accounts.ByUuid(uuid), rival, now);
        },
        LadderRanking::TurnOf(board));
}

void GameServer::SetMinimumVersion(std::string version) {
    const std::lock_guard lock(state->settingsMutex);
    state->config.minimumVersion = std::move(version);
}

void GameServer::Intercept(Interceptor interceptor) {
    // An empty function is stored as null, which stands for no interceptor. A request that copied
    // the earlier pointer may still call that interceptor after this returns.
    auto shared = interceptor ? std::make_shared<const Interceptor>(std::move(interceptor)) : nullptr;
    const std::lock_guard lock(state->settingsMutex);
    state->interceptor = std::move(shared);
}

}  // namespace backend
