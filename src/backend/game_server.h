// The game server: one request handler over a store, SQLite or PostgreSQL. The game calls it inside its own process,
// and `HttpsDoor` puts it on the network. Any thread may call it; requests run side by side, each in a transaction of
// its own, and several servers may share one PostgreSQL store.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/config.h"
#include "backend/message.h"

namespace backend {

struct RewardGoods {
    // "Gold", "Gem", "NormalTicket" or "SpecialTicket".
    std::string code;
    int amount = 0;
};

class GameServer {
public:
    // May answer a request in the server's place.
    using Interceptor = std::function<std::optional<Response>(const Request&)>;

    // Throws when the database cannot be opened.
    explicit GameServer(Config config);
    ~GameServer();

    // Never throws: a malformed request gets a negative code, and a failure of the server's own HTTP 500. With
    // `headRoom`, the body leaves at least that much room before it (`Response::bodyAt`); without, it has none.
    Response Handle(const Request& request, size_t headRoom = 0);
    // How many requests its store serves at once, beyond which further callers only wait.
    int StoreConnections() const;
    // Whether a request to `path` is answered without the store, in about the time that handing it to another thread
    // would take.
    static bool IsAnsweredAtOnce(std::string_view path);
    // The answer to a request that the server can give from what it keeps alone, without the store and so in about
    // the time that handing it to another thread would take, as `Handle` would give it; nothing for any other.
    std::optional<Response> AnswerAtOnce(const Request& request, size_t headRoom = 0);

    // ---- For operators and tests. No request leads here. Players are named by their "user_uuid".

    void Ban(const std::string& uuid);
    void QueueReward(const std::string& uuid, const std::vector<RewardGoods>& goods);
    void TurnRound(int board);
    // How many rounds of a score board this server keeps the order of in memory.
    size_t RoundsKept(int board);
    // A new player of that name takes the rank, and so pushes its holder off the ladder.
    void TakeRank(int board, const std::string& uuid, const std::string& rivalNickname);
    void SetMinimumVersion(std::string version);
    // To watch the requests, or to stall, fail or garble answers. It must not call the server.
    void Intercept(Interceptor interceptor);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace backend
