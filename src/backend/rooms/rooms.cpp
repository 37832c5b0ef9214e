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
constexpr int64_t kMaxChanges = 16;
constexpr size_t kMaxProperties = 8;
constexpr size_t kMaxRoomBytes = 256;
// As much as a ladder team; the game's own is about 2 KB.
constexpr size_t kMaxPlayerBytes = 16 * 1024;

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

// The same for equal properties, whatever the order of their members.
std::string MatchKeyOf(const Json& properties) { return nlohmann::json(properties).dump(); }

Json Describe(int64_t id, const std::string& nickname, const std::string& properties) {
    return {{"id", id}, {"nickname", nickname}, {"properties", ParseJson(properties)}};
}

}  // namespace

void Rooms::Connect(Call& call) {
    DropSilent(call.now);
    Rows known = db.Query("SELECT id, room FROM room_connections WHERE account = ?", call.account);
    if (known.Next()) Unseat(call.account, {known.Integer(0), known.Integer(1)});
    const int64_t id = NewId();
    db.Run(
        "INSERT INTO room_connections VALUES (?, ?, ?, NULL) ON CONFLICT (account) DO UPDATE SET id = excluded.id, "
        "last_heard = excluded.last_heard, room = NULL",
        call.account, id, call.now);
    call.answer["connection"] = id;
}

void Rooms::MarkHeard(AccountId account, int64_t now) {
    db.Run("UPDATE room_connections SET last_heard = ? WHERE account = ?", now, account);
}

void Rooms::Disconnect(Call& call) {
    Unseat(call.account, ConnectionOf(call));
    db.Run("DELETE FROM room_connections WHERE account = ?", call.account);
}

void Rooms::Join(Call& call) { Seat(call, false); }

void Rooms::Create(Call& call) { Seat(call, true); }

void Rooms::Publish(Call& call) {
    const auto [connection, room] = RoomOf(call);
    if (room.changes >= kMaxChanges) throw Refusal{Code::BadRequest};
    // The account's own, which "user/nick" has checked; a name that the request gives could be anybody's.
    Rows account = db.Query("SELECT nickname FROM accounts WHERE id = ?", call.account);
    account.Next();
    PublishAs(room, connection.id, account.Text(0), PropertiesIn(call.request, kMaxPlayerBytes));
    call.storedBytes += call.request.Text("properties", kMaxPlayerBytes).size();
}

// Most polls only read; one that seats a computer runs again to write, kept apart from a guest who joins meanwhile.
void Rooms::Poll(Call& call) {
    if (call.isCheapTry) return PollReading(call);
    const Room room = RoomOf(call).second;
    const bool hasSeatedComputer = SeatComputerIfDue(room, call.now);
    TellChanges(call, room.id, room.changes + (hasSeatedComputer ? 1 : 0));
}

// The connection, its room and what changed there since the player last looked, in one statement.
void Rooms::PollReading(Call& call) {
    // Checked once the connection is, so that one who is not the caller's is not found whatever else is wrong; until
    // then a `seen` that is no count reads no changes.
    constexpr int64_t kMaxSeen = std::numeric_limits<int64_t>::max();
    int64_t seen = kMaxSeen;
    try {
        seen = call.request.Integer("seen", 0, kMaxSeen);
    } catch (const Refusal&) {
    }
    db.LastComesNext();
    // On PostgreSQL the mark goes with the reading, which sees the row as it was before: a transaction of its own
    // would cost a round trip more. Its COMMIT goes with it too, so the refusals below are checked in the mark as
    // well, lest a refused poll leave it. A poll that seats a computer runs again as a write, which marks in any case.
    const bool marksHere = db.Kind() == Database::Store::PostgreSQL;
    int64_t named = 0;
    try {
        named = call.request.Integer("connection", 1, std::numeric_limits<int64_t>::max());
    } catch (const Refusal&) {
    }
    Rows row =
        marksHere
            ? db.Query(
                  "WITH heard AS (UPDATE room_connections SET last_heard = ? WHERE account = ? AND id = ? AND "
                  "last_heard < ? AND room IS NOT NULL AND ? <= (SELECT count(*) FROM room_changes WHERE "
                  "room_changes.room = room_connections.room) RETURNING id) SELECT room_connections.id, "
                  "room_connections.room, last_heard, rooms.properties, max_players, opened_at, closed, (SELECT "
                  "count(*) FROM room_players WHERE room_players.room = rooms.id), (SELECT count(*) FROM "
                  "room_changes WHERE room_changes.room = rooms.id), number, room_changes.id, room_changes.nickname, "
                  "room_changes.properties FROM room_connections LEFT JOIN rooms ON rooms.id = room_connections.room "
                  "LEFT JOIN room_changes ON room_changes.room = rooms.id AND number > ? WHERE account = ? ORDER BY "
                  "number",
                  call.now, call.account, named, call.now, seen, seen, call.account)
            : db.Query(
                  "SELECT room_connections.id, room_connections.room, last_heard, rooms.properties, "
                  "max_players, opened_at, closed, (SELECT count(*) FROM room_players WHERE room_players.room "
                  "= rooms.id), (SELECT count(*) FROM room_changes WHERE room_changes.room = rooms.id), "
                  "number, room_changes.id, room_changes.nickname, room_changes.properties FROM "
                  "room_connections LEFT JOIN rooms ON rooms.id = room_connections.room LEFT JOIN room_changes "
                  "ON room_changes.room = rooms.id AND number > ? WHERE account = ? ORDER BY number",
                  seen, call.account);
    const Connection connection = Heard(call, row);
    if (marksHere) call.isHeard = false;
    if (!connection.room) throw Refusal{Code::NotFound};
    call.request.Integer("seen", 0, kMaxSeen);
    const Room room = {connection.room,     ParseJson(row.Text(3)), row.Integer(4), row.Integer(5),
                       row.Integer(6) != 0, row.Integer(7),         row.Integer(8)};
    if (seen > room.changes) throw Refusal{Code::BadRequest};
    if (ComputerDue(room, call.now)) throw NeedsMore{};
    Json changes = Json::array();
    // Changes are numbered from 1; a room with none since has a single row without one.
    do {
        if (row.Integer(9)) changes.push_back(Describe(row.Integer(10), row.Text(11), row.Text(12)));
    } while (row.Next());
    call.answer["changes"] = std::move(changes);
}

void Rooms::Leave(Call& call) {
    const Connection connection = ConnectionOf(call);
    if (connection.room) TellChanges(call, connection.room, ChangeCount(connection.room));
    Unseat(call.account, connection);
}

Rooms::Connection Rooms::ConnectionOf(Call& call) {
    Rows row = db.Query("SELECT id, room, last_heard FROM room_connections WHERE account = ?", call.account);
    return Heard(call, row);
}

Rooms::Connection Rooms::Heard(Call& call, Rows& row) {
    const int64_t id = call.request.Integer("connection", 1, std::numeric_limits<int64_t>::max());
    if (!row.Next() || row.Integer(0) != id) throw Refusal{Code::NotFound};
    // Once a second at most: a write that every poll made would get in the way of those who look for a room.
    if (row.Integer(2) < call.now) {
        call.isHeard = true;
    }
    return {id, row.Integer(1)};
}

std::pair<Rooms::Connection, Rooms::Room> Rooms::RoomOf(Call& call) {
    // A room that goes leaves its connections without one, so the room that a connection names is there.
    Rows row = db.Query(
        "SELECT room_connections.id, room, last_heard, properties, max_players, opened_at, closed, (SELECT count(*) "
        "FROM room_players WHERE room_players.room = rooms.id), (SELECT count(*) FROM room_changes WHERE "
        "room_changes.room = rooms.id) FROM room_connections LEFT JOIN rooms ON rooms.id = room WHERE account = ?",
        call.account);
    const Connection connection = Heard(call, row);
    if (!connection.room) throw Refusal{Code::NotFound};
    return {connection,
            {connection.room, ParseJson(row.Text(3)), row.Integer(4), row.Integer(5), row.Integer(6) != 0,
             row.Integer(7), row.Integer(8)}};
}

void Rooms::Seat(Call& call, bool mayCreate) {
    Connection connection = ConnectionOf(call);
    const Json properties = PropertiesIn(call.request, kMaxRoomBytes);
    const int64_t maxPlayers = call.request.Integer("max_players", 1, kMaxPlayers);
    if (!connection.room) {
        if (const std::optional<int64_t> open = FindOpenRoom(properties, maxPlayers, call.now)) {
            connection.room = *open;
        } else if (!mayCreate) {
            return;
        } else {
            connection.room = *db.Integer(
                "INSERT INTO rooms (properties, match_key, max_players, opened_at) VALUES (?, ?, ?, ?) RETURNING id",
                PrintJson(properties), MatchKeyOf(properties), maxPlayers, call.now);
        }
        AddPlayer(connection.room, connection.id);
        db.Run("UPDATE room_connections SET room = ? WHERE account = ?", connection.room, call.account);
    }

    // A game that sees a player takes the exchange for done, so one who has yet to publish is told of as a change.
    Json others = Json::array();
    for (Rows rows = db.Query("SELECT id, nickname, properties FROM room_players WHERE room = ? AND id != ? AND "
                              "properties != '{}' ORDER BY seat",
                              connection.room, connection.id);
         rows.Next();) {
        others.push_back(Describe(rows.Integer(0), rows.Text(1), rows.Text(2)));
    }
    call.answer["room"] = {{"others", std::move(others)}, {"seen", ChangeCount(connection.room)}};
}

// The one that has waited longest, of those where somebody is still there.
std::optional<int64_t> Rooms::FindOpenRoom(const Json& properties, int64_t maxPlayers, int64_t now) {
    return db.Integer(
        "SELECT id FROM rooms WHERE closed = 0 AND match_key = ? AND max_players = ? "
        "AND (SELECT count(*) FROM room_players WHERE room = rooms.id) < max_players "
        "AND EXISTS (SELECT 1 FROM room_connections WHERE room = rooms.id AND last_heard >= ?) "
        "ORDER BY opened_at, id LIMIT 1",
        MatchKeyOf(properties), maxPlayers, now - kAbsentAfterSeconds);
}

// A room goes when the last connection in it does.
void Rooms::Unseat(AccountId account, const Connection& connection) {
    if (!connection.room) return;
    db.Run("DELETE FROM room_players WHERE room = ? AND id = ?", connection.room, connection.id);
    db.Run("UPDATE room_connections SET room = NULL WHERE account = ?", account);
    if (!db.Integer("SELECT 1 FROM room_connections WHERE room = ? LIMIT 1", connection.room)) {
        db.Run("DELETE FROM rooms WHERE id = ?", connection.room);
    }
}

void Rooms::DropSilent(int64_t now) {
    std::vector<std::pair<AccountId, Connection>> silent;
    for (Rows rows = db.Query("SELECT account, id, room FROM room_connections WHERE last_heard < ?",
                              now - kDroppedAfterSeconds);
         rows.Next();) {
        silent.push_back({rows.Integer(0), {rows.Integer(1), rows.Integer(2)}});
    }
    for (const auto& [account, connection] : silent) {
        Unseat(account, connection);
        db.Run("DELETE FROM room_connections WHERE account = ?", account);
    }
}

// A guest who has just come gets time to publish, but one who never does cannot keep the other waiting.
std::optional<ComputerOpponent> Rooms::ComputerDue(const Room& room, int64_t now) const {
    const int64_t wait = config.computerWaitSeconds + (room.players >= room.maxPlayers ? kPublishSeconds : 0);
    if (room.isClosed || now - room.openedAt < wait) return std::nullopt;
    return computerOpponents.Pick(room.properties, now + room.id);
}

bool Rooms::SeatComputerIfDue(const Room& room, int64_t now) {
    const std::optional<ComputerOpponent> opponent = ComputerDue(room, now);
    if (!opponent) return false;
    const int64_t id = NewId();
    AddPlayer(room.id, id);
    PublishAs(room, id, opponent->nickname, opponent->properties);
    db.Run("UPDATE rooms SET closed = 1 WHERE id = ?", room.id);
    return true;
}

void Rooms::AddPlayer(int64_t room, int64_t id) {
    db.Run(
        "INSERT INTO room_players (room, id, seat) "
        "VALUES (?, ?, (SELECT coalesce(max(seat), 0) + 1 FROM room_players WHERE room = ?))",
        room, id, room);
}

void Rooms::PublishAs(const Room& room, int64_t id, const std::string& nickname, const Json& changed) {
    Rows row = db.Query("SELECT properties FROM room_players WHERE room = ? AND id = ?", room.id, id);
    if (!row.Next()) throw Refusal{Code::NotFound};
    Json properties = ParseJson(row.Text(0));
    properties.update(changed);
    // What is kept, not each change alone: publishes of new keys would otherwise add up without end.
    const std::string kept = PrintJson(properties);
    if (properties.size() > kMaxProperties || kept.size() > kMaxPlayerBytes) throw Refusal{Code::BadRequest};
    db.Run("UPDATE room_players SET nickname = ?, properties = ? WHERE room = ? AND id = ?", nickname, kept, room.id,
           id);
    const int64_t changes = ChangeCount(room.id) + 1;
    db.Run("INSERT INTO room_changes VALUES (?, ?, ?, ?, ?)", room.id, changes, id, nickname, PrintJson(changed));

    const bool haveAllMet =
        PlayerCount(room.id) >= room.maxPlayers &&
        !db.Integer("SELECT 1 FROM room_players WHERE room = ? AND properties = '{}' LIMIT 1", room.id);
    if (haveAllMet || changes >= kMaxChanges) db.Run("UPDATE rooms SET closed = 1 WHERE id = ?", room.id);
}

int64_t Rooms::ChangeCount(int64_t room) {
    return *db.Integer("SELECT count(*) FROM room_changes WHERE room = ?", room);
}

int64_t Rooms::PlayerCount(int64_t room) {
    return *db.Integer("SELECT count(*) FROM room_players WHERE room = ?", room);
}

void Rooms::TellChanges(Call& call, int64_t room, int64_t changeCount) {
    const int64_t seen = call.request.Integer("seen", 0, changeCount);
    Json changes = Json::array();
    for (Rows rows =
             db.Query("SELECT id, nickname, properties FROM room_changes WHERE room = ? AND number > ? ORDER BY number",
                      room, seen);
         rows.Next();) {
        changes.push_back(Describe(rows.Integer(0), rows.Text(1), rows.Text(2)));
    }
    call.answer["changes"] = std::move(changes);
}

// Connections and computer players share one series of numbers, which never repeats.
int64_t Rooms::NewId() {
    const int64_t id = *db.Integer("INSERT INTO room_ids DEFAULT VALUES RETURNING id");
    db.Run("DELETE FROM room_ids WHERE id = ?", id);
    return id;
}

}  // namespace backend
