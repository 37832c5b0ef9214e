/*
 * Picks a club by seed from the grade that matches a room's rank and cuts its units to the rounds
 * that the room's type begins with. The grades are parsed once, on the first pick, and only read
 * afterwards.
 */
#include "backend/rooms/computer_opponents.h"

#include <charconv>

#include "engine/core/random.h"

namespace backend {
namespace {

constexpr size_t kTeamSize = 3;

std::string TextOf(const Json& room, const char* key) {
    const auto found = room.find(key);
    return found != room.end() && found->is_string() ? found->get<std::string>() : "";
}

// 0 for a text that is no number.
size_t RoundsOf(const Json& room) {
    const std::string type = TextOf(room, "type");
    size_t rounds = 0;
    // An overflowing number also leaves 0.
    std::from_chars(type.data(), type.data() + type.size(), rounds);
    return rounds;
}

}  // namespace

std::optional<ComputerOpponent> ComputerOpponents::Pick(const Json& room, uint64_t seed) const {
    std::call_once(isRead, [this] { byGrade = baked.empty() ? Json::object() : ParseJson(baked); });
    const auto grade = byGrade.find(TextOf(room, "rank"));
    if (grade == byGrade.end()) return std::nullopt;

    // A copy, so that the cut below leaves the shared grades whole.
    Json club = Random(seed).Pick(grade->at("clubs"));
    Json& units = club.at("unitInfos");
    const size_t rounds = RoundsOf(room);
    // Dividing avoids overflow: seven units make two teams, so three rounds get nothing.
    if (rounds < 1 || rounds > units.size() / kTeamSize) return std::nullopt;
    units.erase(units.begin() + static_cast<ptrdiff_t>(rounds * kTeamSize), units.end());
    return ComputerOpponent{club.at("name"), {{"rank", grade->at("rank")}, {"pvpInfo", PrintJson(club)}}};
}

}  // namespace backend
