// A player's connection to the room service, for as long as this component lives. A subclass gives the orders and
// overrides the handlers, which always run in a later frame than the order that caused them.
// Properties are JSON objects. The orders go to the game server one at a time, and a room is polled in between.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "online/protocol/server_value.h"

struct HttpField;
struct ServerAnswer;

NAMED_ENUM(DisconnectCause, Requested, Unreachable, TimedOut, Refused);

struct RoomPlayer {
    std::string nickname;
    ServerValue properties;
};

class RoomClient : public Component {
public:
    // From `Connect` until the disconnect has been reported.
    bool IsConnected() const { return state != State::Disconnected; }
    bool IsInLobby() const { return state == State::InLobby; }
    bool IsInRoom() const { return state == State::InRoom; }

protected:
    // The connection counts as lost after `timeoutMs` without an answer.
    void Connect(int timeoutMs);
    // In any state, and without waiting for the service.
    void Disconnect() { End(DisconnectCause::Requested); }
    void JoinLobby();
    void JoinRandomRoom(std::string properties, int maxPlayers);
    void CreateRoom(std::string properties, int maxPlayers);
    void Publish(std::string nickname, std::string properties);
    void Leave();

    // Ready for the lobby: after connecting, and again after leaving a room.
    virtual void OnConnected() = 0;
    virtual void OnJoinedLobby() = 0;
    virtual void OnJoinRandomFailed(int16_t code, const std::string& message) = 0;
    virtual void OnJoinedRoom(const std::vector<RoomPlayer>& others) = 0;
    // Never for the local player. `player` holds only the properties that changed.
    virtual void OnPlayerPropertiesChanged(const RoomPlayer& player) = 0;
    virtual void OnLeftRoom() = 0;
    virtual void OnDisconnected(DisconnectCause cause) = 0;

private:
    enum class State { Disconnected, Connecting, Connected, InLobby, InRoom, Leaving, Disconnecting };
    enum class Retry { Never, UntilTimeout };

    Routine Run();
    Routine Open();
    Routine EnterLobby();
    Routine EnterRoom(const char* path, std::string properties, int maxPlayers);
    Routine SendProperties(std::string nickname, std::string properties);
    Routine Poll();
    Routine ExitRoom();
    void DeliverChanges(const ServerValue& answer);

    // Gives the accepted answer, and throws when the connection is lost.
    Async<ServerValue> Ask(const char* path, std::vector<HttpField> fields, Retry retry);
    Async<ServerAnswer> Send(const char* path, std::vector<HttpField> fields) const;
    void End(DisconnectCause cause);

    State state = State::Disconnected;
    std::deque<Routine> orders;
    RoutineHandle running;
    double timeoutSeconds = 0;
    int64_t connection = 0;  // the service's number for it; 0 until it has one
    int seenChanges = 0;
};
