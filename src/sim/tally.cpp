/*
 * Names how each point ended, and turns a batch's counts into a digest and a JSON report.
 * `EndingOf` goes by the last touch first, and looks at the touch that sent the ball over only
 * when a defender's touch lost the point. `Report` changes none of the counters; it rounds shares
 * and seconds and gives the endings as shares of all points.
 */
#include "sim/tally.h"

#include <bit>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/json.h"

namespace sim {
namespace {

using InGame::eScoringType;
using InGame::eTouchKind;

constexpr uint64_t kFnvPrime = 0x100000001B3;

// The touches that play the ball: not a jump server's throw, nor a brush that leaves the flight alone.
std::vector<eTouchKind> ReportedTouches() {
    using enum eTouchKind;
    return {serve_under, serve_jump, receive,     slide, toss,  back_toss, jump_toss,
            quick,       spike,      back_attack, feint, block, skill};
}

// A kind that was never counted is written as 0, which keeps the report's keys the same from batch
// to batch. A kind that is counted but not in `kinds` is left out.
template <class Kind>
Json CountsOf(const std::map<Kind, int>& counts, const std::vector<Kind>& kinds) {
    Json json;
    for (const Kind kind : kinds) json[NameOf(kind)] = counts.contains(kind) ? counts.at(kind) : 0;
    return json;
}

// The result is still in seconds, to three decimals: 1.23456 becomes 1.235.
double ToMilliseconds(double seconds) { return std::round(seconds * 1000) / 1000; }

// Four decimals: 0.123456 becomes 0.1235.
double ToShare(double share) { return std::round(share * 10000) / 10000; }

bool IsDefence(eTouchKind kind) {
    using enum eTouchKind;
    return kind == receive || kind == slide || kind == block;
}

}  // namespace

bool IsServe(eTouchKind kind) {
    using enum eTouchKind;
    return kind == serve_under || kind == serve_toss || kind == serve_jump;
}

bool IsAttack(eTouchKind kind) {
    using enum eTouchKind;
    return kind == spike || kind == quick || kind == back_attack || kind == feint || kind == skill;
}

eEnding EndingOf(const PointStory& story) {
    const eTouchKind last = story.last;
    if (story.hasLastSideWon) {
        if (IsServe(last)) return eEnding::ace;
        if (IsAttack(last)) return eEnding::kill;
        return last == eTouchKind::block ? eEnding::block : eEnding::other;
    }
    // From here on the side of the last touch has lost the point.
    if (IsServe(last)) return eEnding::serve_error;
    if (IsAttack(last)) return eEnding::attack_error;
    // A dig or a block that cannot keep the ball up is the sender's point; a bad set is nobody's.
    if (IsDefence(last) && story.sentBy) {
        // A receive that fails after a spike has `last` receive and `sentBy` spike, which makes it
        // the spiker's kill; after a serve the same touch is a receive error. If a toss sent the
        // ball over, none of these match and the scoring decides.
        if (IsServe(*story.sentBy)) return eEnding::receive_error;
        if (IsAttack(*story.sentBy)) return eEnding::kill;
        if (*story.sentBy == eTouchKind::block) return eEnding::block;
    }
    return story.scoring == eScoringType::touch_out ? eEnding::touch_out : eEnding::other;
}

// The value goes in before the multiplication, which makes the digest depend on the order of the
// calls as well as on their values. Going through 32 unsigned bits keeps a negative value from
// flipping the upper half of the digest. Overflow wraps, as unsigned arithmetic does.
void Tally::Digest(int value) { digest = (digest ^ static_cast<uint32_t>(value)) * kFnvPrime; }

// Takes the float's exact bits: a difference in the last place changes the digest, and 0.0 and
// -0.0 count as different.
void Tally::Digest(float value) { Digest(std::bit_cast<int>(value)); }

std::string Tally::Report() const {
    Json report = {
        {"matches", matches},
        {"left_wins", leftWins},
        {"points", points},
        {"stalls", stalls},
        {"errors", errors},
        {"net_crossings", netCrossings},
        {"crowding", ToShare(Crowding())},
        {"overlap_drawn", ToShare(OverlapDrawn())},
        {"net_clump", ToShare(NetClump())},
        {"deep_cover", ToShare(DeepCover())},
        {"front_attacks", frontAttacks},
        {"block_jumps", blockJumps},
        {"attack_errors", attackErrors},
        {"serve_misses", serveMisses},
        {"game_seconds", ToMilliseconds(gameSeconds)},
        {"cpu_seconds", ToMilliseconds(cpuSeconds)},
        {"digest", fmt::format("{:016x}", digest)},
        {"points_by", CountsOf(pointsBy, MembersOf<eScoringType>())},
        {"touches", CountsOf(touches, ReportedTouches())},
    };
    Json shares = Json::object();
    for (const eEnding ending : MembersOf<eEnding>()) {
        const int count = endings.contains(ending) ? endings.at(ending) : 0;
        // Three kills in eight points give 0.375. A batch without points reports 0 for every
        // ending instead of dividing by zero.
        shares[NameOf(ending)] = points > 0 ? ToShare(static_cast<double>(count) / points) : 0.0;
    }
    report["endings"] = shares;
    if (hasUser) {
        if (userWinsByStage.empty()) {
            report["user_wins"] = leftWins;
        } else {
            // JSON keys are strings, hence the stage number as text. Without stages, `user_wins`
            // is a single number instead of an object.
            Json byStage = Json::object();
            for (const auto& [stage, wins] : userWinsByStage) byStage[std::to_string(stage)] = wins;
            report["user_wins"] = byStage;
        }
    }
    return PrintJson(report);
}

}  // namespace sim
