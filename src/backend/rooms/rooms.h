// The room service: players who ask for the same room properties are seated together and read each other's player
// properties. Rooms last seconds, and are kept in the store, so that players on different servers meet. Every answer
// brings a player up to date from the last change that they name, so any request may be repeated after its answer was
// lost.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "backend/call.h"
#include "backend/config.h"
#include "backend/rooms/computer_opponents.h"
#include "backend/storage/database.h"

namespace backend {

class Rooms {
public:
    Rooms(Database& db, const Config& config, const ComputerOpponents& computerOpponents)
        : db(db), config(config), computerOpponents(computerOpponents) {}

    // An account has one connection; a new one ends the old. The other requests must name it.
    void Connect(Call& call);
    void Disconnect(Call& call);

    // Answers without a "room" when none fits.
    void Join(Call& call);
    // Joins instead when a fitting room has opened since, so that two who arrive together still meet.
    void Create(Call& call);
    void Publish(Call& call);
    void Poll(Call& call);
    void Leave(Call& call);
    // For a call that `isHeard`: a statement of its own that needs no turn.
    void MarkHeard(AccountId account, int64_t now);

private:
    struct Connection {
        int64_t id = 0;
        // 0: none
        int64_t room = 0;
    };
    struct Room {
        int64_t id = 0;
        Json properties;
        int64_t maxPlayers = 0;
        int64_t openedAt = 0;
        // Everyone has met, or nobody may publish any more; a seat that falls free is not given away again.
        bool isClosed = false;
        // As the room was read.
        int64_t players = 0;
        int64_t changes = 0;
    };

    Connection ConnectionOf(Call& call);
    // Of a row of the connection's id, room and last_heard: refuses a connection that is not the one named.
    Connection Heard(Call& call, Rows& row);
    // The caller's connection, and the room that it must be in, in one statement.
    std::pair<Connection, Room> RoomOf(Call& call);
    void Seat(Call& call, bool mayCreate);
    std::optional<int64_t> FindOpenRoom(const Json& properties, int64_t maxPlayers, int64_t now);
    void Unseat(AccountId account, const Connection& connection);
    void DropSilent(int64_t now);
    std::optional<ComputerOpponent> ComputerDue(const Room& room, int64_t now) const;
    void PollReading(Call& call);
    // Answers whether it seated one, which is one change more.
    bool SeatComputerIfDue(const Room& room, int64_t now);
    void AddPlayer(int64_t room, int64_t id);
    // Answers the count of changes after it.
    void PublishAs(const Room& room, int64_t id, const std::string& nickname, const Json& changed);
    int64_t ChangeCount(int64_t room);
    int64_t PlayerCount(int64_t room);
    void TellChanges(Call& call, int64_t room, int64_t changeCount);
    int64_t NewId();

    Database& db;
    const Config& config;
    const ComputerOpponents& computerOpponents;
};

}  // namespace backend
