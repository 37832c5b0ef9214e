// The room service: players who ask for the same room properties are seated together and read each other's player
// properties. Rooms last seconds and are kept in memory. Every answer brings a player up to date from the last change
// that they name, so any request may be repeated after its answer was lost.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/call.h"
#include "backend/config.h"
#include "backend/rooms/computer_opponents.h"

namespace backend {

class Rooms {
public:
    explicit Rooms(const Config& config) : config(config), computerOpponents(config.computerOpponents) {}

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

private:
    struct Player {
        bool HasPublished() const { return !properties.empty(); }

        int64_t id = 0;
        std::string nickname;
        Json properties = Json::object();
    };
    struct Room {
        bool IsFull() const { return std::ssize(players) >= maxPlayers; }
        void Publish(int64_t id, const std::string& nickname, const Json& changed);

        Json properties;
        int64_t maxPlayers = 0;
        int64_t openedAt = 0;
        std::vector<Player> players;
        // Kept when their authors leave, for whoever has not read them yet.
        std::vector<Player> changes;
        // Everyone has met, or nobody may publish any more; a seat that falls free is not given away again.
        bool isClosed = false;
    };
    struct Connection {
        int64_t id = 0;
        int64_t lastHeard = 0;
        std::shared_ptr<Room> room;
    };

    Connection& ConnectionOf(const Call& call);
    static Room& RoomOf(const Connection& connection);
    void Seat(Call& call, bool mayCreate);
    std::shared_ptr<Room> FindOpenRoom(const Room& wanted, int64_t now) const;
    static void Unseat(Connection& connection);
    void DropSilent(int64_t now);
    void SeatComputerIfDue(Room& room, int64_t now);
    static void TellChanges(Call& call, const Room& room);
    static Json Describe(const Player& player);

    const Config& config;
    ComputerOpponents computerOpponents;
    std::map<AccountId, Connection> connections;
    int64_t lastId = 0;
};

}  // namespace backend
