/*
 * Keeps a player connected to the room service by polling it over HTTP. The public calls put
 * routines into a queue, and Run awaits them one at a time, polling for changes when the queue is
 * empty and the player is in a room. They share the state, the connection number and the count of
 * changes seen. Ask throws ConnectionLost when the service refuses or stays silent; Run catches it
 * and calls End, which reports the cause a frame later.
 */
#include "online/rooms/room_client.h"

#include "app/time.h"
#include "engine/core/log.h"
#include "engine/io/http.h"
#include "online/network_manager.h"
#include "online/protocol/server_api.h"

namespace {

using Form = std::vector<HttpField>;

constexpr float kPollSeconds = 0.25f;
constexpr float kRetrySeconds = 1;
constexpr int16_t kNoRoomFound = 1;

// Not a RequestError, so handlers for those let it pass up to Run.
struct ConnectionLost {
    DisconnectCause cause;
};

RoomPlayer ReadPlayer(const ServerValue& player) { return {player["nickname"].Text(), player["properties"]}; }

// Nobody waits for it: a service that misses it notices the silence.
Routine Farewell(Async<ServerAnswer> request) try { co_await request; } catch (const RequestError& error) {
    Log::Warning("The room service was left without notice: {}", error.what());
}

}  // namespace

void RoomClient::Connect(int timeoutMs) {
    if (IsConnected()) return;
    state = State::Connecting;
    // Divides as floating point: 2500 ms become 2.5 seconds.
    timeoutSeconds = timeoutMs / 1000.0;
    // Queued before Run starts, so the connection is opened ahead of a join requested right after
    // Connect.
    orders.push_back(Open());
    running = StartRoutine(Run());
}

void RoomClient::JoinLobby() { orders.push_back(EnterLobby()); }

void RoomClient::JoinRandomRoom(std::string properties, int maxPlayers) {
    orders.push_back(EnterRoom("room/join", std::move(properties), maxPlayers));
}

void RoomClient::CreateRoom(std::string properties, int maxPlayers) {
    orders.push_back(EnterRoom("room/create", std::move(properties), maxPlayers));
}

void RoomClient::Publish(std::string nickname, std::string properties) {
    orders.push_back(SendProperties(std::move(nickname), std::move(properties)));
}

void RoomClient::Leave() {
    if (!IsInRoom()) return;
    // Set now and not when ExitRoom gets its turn, so that an Ask still retrying gives up after
    // its next unanswered try.
    state = State::Leaving;
    orders.push_back(ExitRoom());
}

Routine RoomClient::Run() try {
    double nextPoll = 0;
    while (true) {
        co_await NextFrame();
        if (!orders.empty()) {
            // Taken off the queue before it is awaited, as the callbacks it makes may add orders
            // of their own.
            Routine order = std::move(orders.front());
            orders.pop_front();
            co_await order;
        } else if (IsInRoom() && Time::unscaledTime() >= nextPoll) {
            co_await Poll();
            // Counted from the end of the poll, so a slow answer delays the next request instead
            // of piling them up.
            nextPoll = Time::unscaledTime() + kPollSeconds;
        }
    }
} catch (const ConnectionLost& lost) {
    End(lost.cause);
} catch (const RequestError& error) {
    Log::Warning("The room service cannot be understood: {}", error.what());
    End(DisconnectCause::Refused);
}

Routine RoomClient::Open() {
    if (!NetworkManager::Instance().isLogin) throw ConnectionLost{DisconnectCause::Refused};
    const Form noFields;
    const ServerValue answer = co_await Ask("room/connect", noFields, Retry::Never);
    // From here on Send adds this number to the requests; 0 stands for no connection.
    connection = answer["connection"].Long();
    state = State::Connected;
    OnConnected();
}

// There is one lobby, and the service need not be told who is in it.
Routine RoomClient::EnterLobby() {
    state = State::InLobby;
    OnJoinedLobby();
    co_return;
}

Routine RoomClient::EnterRoom(const char* path, std::string properties, int maxPlayers) {
    const Form fields = {{"properties", properties}, {"max_players", std::to_string(maxPlayers)}};
    const ServerValue answer = co_await Ask(path, fields, Retry::UntilTimeout);
    const ServerValue room = answer["room"];
    // A successful answer without a room leaves the state as it was, so another join or a create
    // can follow. Creating a room reports through the same callback.
    if (!room.Exists()) co_return OnJoinRandomFailed(kNoRoomFound, "No room fits");

    std::vector<RoomPlayer> others;
    for (const ServerValue& player : room["others"].Elements()) others.push_back(ReadPlayer(player));
    // The service's count is the starting point for the first poll. It and the state are set
    // before the callback, which may already rely on them.
    seenChanges = room["seen"].Int();
    state = State::InRoom;
    OnJoinedRoom(others);
}

Routine RoomClient::SendProperties(std::string nickname, std::string properties) {
    Form fields = {{"properties", properties}};
    // An empty field would throw in ServerApi::Send, and Run would end the connection over it.
    if (!nickname.empty()) fields.push_back({"nickname", nickname});
    co_await Ask("room/publish", fields, Retry::UntilTimeout);
}

Routine RoomClient::Poll() {
    const Form fields = {{"seen", std::to_string(seenChanges)}};
    const ServerValue answer = co_await Ask("room/poll", fields, Retry::UntilTimeout);
    DeliverChanges(answer);
}

Routine RoomClient::ExitRoom() {
    const Form fields = {{"seen", std::to_string(seenChanges)}};
    const ServerValue answer = co_await Ask("room/leave", fields, Retry::Never);
    // The farewell answer still carries changes, which are delivered before the room counts as
    // left.
    DeliverChanges(answer);
    state = State::Connected;
    OnLeftRoom();
    // Puts a frame between the two callbacks.
    co_await NextFrame();
    OnConnected();
}

void RoomClient::DeliverChanges(const ServerValue& answer) {
    for (const ServerValue& change : answer["changes"].Elements()) {
        // The player's own changes are counted too, though not reported. With 7 seen and 3 in the
        // answer, the next request says 10, whoever made them.
        ++seenChanges;
        if (change["id"].Long() != connection) OnPlayerPropertiesChanged(ReadPlayer(change));
    }
}

Async<ServerValue> RoomClient::Ask(const char* path, Form fields, Retry retry) {
    // One deadline spans the tries of a call, and it is checked after a failed one. With 2.5
    // seconds and tries that fail at once, they happen at 0, 1, 2 and 3 seconds, and the fourth
    // failure throws.
    const double deadline = Time::unscaledTime() + timeoutSeconds;
    while (true) {
        // Passes a copy, as the fields are needed again for a retry.
        const ServerAnswer answer = co_await Send(path, fields);
        if (answer.code == ResultCode::kSuccess) co_return answer.body;
        // The service did answer, so trying again is pointless; retries are for silence.
        if (answer.code != ResultCode::kNoAnswer) throw ConnectionLost{DisconnectCause::Refused};
        // A player who is leaving has what they came for, and does not wait for the service to come back.
        if (retry == Retry::Never || state == State::Leaving || !Service<Http>().IsReachable()) {
            throw ConnectionLost{DisconnectCause::Unreachable};
        }
        if (Time::unscaledTime() >= deadline) throw ConnectionLost{DisconnectCause::TimedOut};
        co_await RealSeconds(kRetrySeconds);
    }
}

Async<ServerAnswer> RoomClient::Send(const char* path, Form fields) const {
    fields.push_back({"game_code", ServerApi::gameCode});
    // Read for each try, so a retry carries the token of that moment.
    fields.push_back({"user_token", NetworkManager::Instance().UserToken()});
    if (connection != 0) fields.push_back({"connection", std::to_string(connection)});
    return ServerApi::Send(path, std::move(fields));
}

void RoomClient::End(DisconnectCause cause) {
    // A second call, while the first is still winding up, must not report the loss twice.
    if (!IsConnected() || state == State::Disconnecting) return;
    state = State::Disconnecting;
    running.Stop();
    // Built while the connection number is still set, and run by NetworkManager because this
    // client's own routine has been stopped.
    if (connection != 0) NetworkManager::Instance().StartRoutine(Farewell(Send("room/disconnect", {})));
    After(NextFrame(), [this, cause] {
        // Drops orders added since the loss too. The reset precedes the callback, so a handler
        // that connects again does not have its new order cleared.
        orders.clear();
        connection = 0;
        state = State::Disconnected;
        OnDisconnected(cause);
    });
}
