#include "backend/rooms/rooms.h"

#include <algorithm>
#include <limits>

#include "engine/core/error.h"

namespace backend {
namespace {

// A waiting player asks several times a second. Nobody is sent to one who has been silent for longer than this.
constexpr int64_t kAbsentAfterSeconds = 5;
constexpr int64_t kDroppedAfterSeconds = 600;
constexpr int64_t kPublishSeconds = 5;

constexpr int64_t kMaxPlayers = 2;
constexpr size_t kMaxChanges = 16;
constexpr size_t kMaxProperties = 8;
constexpr size_t kMaxRoomBytes = 256;
constexpr size_t kMaxPlayerBytes = 32 * 1024;

// A few plain values: parsed, a nest of tiny ones would take many times the memory of its text.
bool AreProperties(const Json& json) {
    return json.is_object() && json.size() <= kMaxProperties &&
           std::ranges::all_of(json, [](const Json& value) { return value.is_primitive(); });
}

Json PropertiesIn(const Request& request, size_t maxBytes) {
    try {
        Json properties = ParseJson(request.Text("properties", maxBytes));
        if (AreProperties(properties)) return properties;
    } catch (const Error&) {
    }
    throw Refusal{Code::BadRequest};
}

// Whatever the order of their members.
bool AreSame(const Json& first, const Json& second) { return nlohmann::json(first) == nlohmann::json(second); }

}  // namespace

void Rooms::Room::Publish(int64_t id, const std::string& nickname, const Json& changed) {
    Player& player = *std::ranges::find(players, id, &Player::id);
    player.nickname = nickname;
    player.properties.update(changed);
    changes.push_back({id, nickname, changed});
    const bool haveAllMet = IsFull() && std::ranges::all_of(players, &Player::HasPublished);
    if (haveAllMet || changes.size() >= kMaxChanges) isClosed = true;
}

void Rooms::Connect(Call& call) {
    DropSilent(call.now);
    Connection& connection = connections[call.account];
    Unseat(connection);
    connection = {.id = ++lastId, .lastHeard = call.now};
    call.answer["connection"] = connection.id;
}

void Rooms::Disconnect(Call& call) {
    Unseat(ConnectionOf(call));
    connections.erase(call.account);
}

void Rooms::Join(Call& call) { Seat(call, false); }

void Rooms::Create(Call& call) { Seat(call, true); }

void Rooms::Publish(Call& call) {
    const Connection& connection = ConnectionOf(call);
    Room& room = RoomOf(connection);
    if (room.changes.size() >= kMaxChanges) throw Refusal{Code::BadRequest};
    const std::string nickname = call.request.Has("nickname") ? call.request.Text("nickname") : "";
    room.Publish(connection.id, nickname, PropertiesIn(call.request, kMaxPlayerBytes));
}

void Rooms::Poll(Call& call) {
    Room& room = RoomOf(ConnectionOf(call));
    SeatComputerIfDue(room, call.now);
    TellChanges(call, room);
}

void Rooms::Leave(Call& call) {
    Connection& connection = ConnectionOf(call);
    if (connection.room) TellChanges(call, *connection.room);
    Unseat(connection);
}

Rooms::Connection& Rooms::ConnectionOf(const Call& call) {
    const int64_t id = call.request.Integer("connection", 1, std::numeric_limits<int64_t>::max());
    const auto found = connections.find(call.account);
    if (found == connections.end() || found->second.id != id) throw Refusal{Code::NotFound};
    found->second.lastHeard = call.now;
    return found->second;
}

Rooms::Room& Rooms::RoomOf(const Connection& connection) {
    if (!connection.room) throw Refusal{Code::NotFound};
    return *connection.room;
}

void Rooms::Seat(Call& call, bool mayCreate) {
    Connection& connection = ConnectionOf(call);
    const Room wanted{.properties = PropertiesIn(call.request, kMaxRoomBytes),
                      .maxPlayers = call.request.Integer("max_players", 1, kMaxPlayers),
                      .openedAt = call.now};
    if (!connection.room) {
        connection.room = FindOpenRoom(wanted, call.now);
        if (!connection.room && !mayCreate) return;
        if (!connection.room) connection.room = std::make_shared<Room>(wanted);
        connection.room->players.push_back({.id = connection.id});
    }

    // A game that sees a player takes the exchange for done, so one who has yet to publish is told of as a change.
    Json others = Json::array();
    for (const Player& player : connection.room->players) {
        if (player.id != connection.id && player.HasPublished()) others.push_back(Describe(player));
    }
    call.answer["room"] = {{"others", std::move(others)}, {"seen", connection.room->changes.size()}};
}

// The one that has waited longest.
std::shared_ptr<Rooms::Room> Rooms::FindOpenRoom(const Room& wanted, int64_t now) const {
    std::shared_ptr<Room> oldest;
    for (const auto& [account, host] : connections) {
        const std::shared_ptr<Room>& room = host.room;
        if (!room || room->isClosed || room->IsFull() || now - host.lastHeard > kAbsentAfterSeconds) continue;
        if (room->maxPlayers != wanted.maxPlayers || !AreSame(room->properties, wanted.properties)) continue;
        if (!oldest || room->openedAt < oldest->openedAt) oldest = room;
    }
    return oldest;
}

void Rooms::Unseat(Connection& connection) {
    if (!connection.room) return;
    std::erase_if(connection.room->players, [&](const Player& player) { return player.id == connection.id; });
    connection.room = nullptr;
}

void Rooms::DropSilent(int64_t now) {
    const auto isSilent = [now](const auto& entry) { return now - entry.second.lastHeard > kDroppedAfterSeconds; };
    for (auto& entry : connections) {
        if (isSilent(entry)) Unseat(entry.second);
    }
    std::erase_if(connections, isSilent);
}

// A guest who has just come gets time to publish, but one who never does cannot keep the other waiting.
void Rooms::SeatComputerIfDue(Room& room, int64_t now) {
    const int64_t wait = config.computerWaitSeconds + (room.IsFull() ? kPublishSeconds : 0);
    if (room.isClosed || now - room.openedAt < wait) return;
    const std::optional<ComputerOpponent> opponent = computerOpponents.Pick(room.properties, now + lastId);
    if (!opponent) return;
    room.players.push_back({.id = ++lastId});
    room.Publish(lastId, opponent->nickname, opponent->properties);
    room.isClosed = true;
}

void Rooms::TellChanges(Call& call, const Room& room) {
    const int64_t seen = call.request.Integer("seen", 0, std::ssize(room.changes));
    Json changes = Json::array();
    for (size_t i = seen; i < room.changes.size(); ++i) changes.push_back(Describe(room.changes[i]));
    call.answer["changes"] = std::move(changes);
}

Json Rooms::Describe(const Player& player) {
    return {{"id", player.id}, {"nickname", player.nickname}, {"properties", player.properties}};
}

}  // namespace backend
