#include "backend/boards/boards.h"

#include <array>
#include <limits>
#include <numeric>

#include "engine/core/error.h"
#include "engine/core/strings.h"

namespace backend {
namespace {

enum class Kind { Season, Week, Ladder };

struct Board {
    std::string_view code;
    Kind kind;
};

constexpr std::array<Board, 5> kBoards = {{
    {"250311opjk", Kind::Season},  // all stars
    {"250311ppsm", Kind::Season},  // the mini-game
    {"250311qpn3", Kind::Ladder},  // one team
    {"250311iv9d", Kind::Week},    // this week's stars
    {"250805sipr", Kind::Ladder},  // three teams
}};

// The game reads scores and ranks as 32-bit integers.
constexpr int64_t kMaxNumber = std::numeric_limits<int32_t>::max();
constexpr int64_t kMaxRanksInRange = 1000;
constexpr size_t kMaxChosenRanksBytes = 512;
constexpr size_t kMaxUserDataBytes = 16 * 1024;
constexpr int64_t kSecondsPerDay = 24 * 60 * 60;
constexpr int64_t kSecondsPerWeek = 7 * kSecondsPerDay;
constexpr int64_t kFirstMonday = 4 * kSecondsPerDay;

bool IsLadder(int board) { return kBoards.at(board).kind == Kind::Ladder; }

int BoardOf(const Request& request) {
    for (int board = 0; board < std::ssize(kBoards); ++board) {
        if (kBoards[board].code == request.Text("lb_code")) return board;
    }
    throw Refusal{Code::BadRequest};
}

std::vector<int64_t> RanksInRange(const Request& request) {
    const int64_t start = request.Integer("rank_start", 1, kMaxNumber);
    const int64_t end = request.Integer("rank_end", start, start + kMaxRanksInRange - 1);
    std::vector<int64_t> ranks(end - start + 1);
    std::iota(ranks.begin(), ranks.end(), start);
    return ranks;
}

}  // namespace

BoardRound Boards::Begin(BoardRound round, int64_t now) {
    const int64_t weeks = kBoards.at(round.board).kind == Kind::Week ? 1 : config.seasonWeeks;
    const int64_t lastMonday = now - (now - kFirstMonday) % kSecondsPerWeek;
    const int64_t endTime = IsLadder(round.board) ? 0 : lastMonday + weeks * kSecondsPerWeek;
    db.Run(
        "INSERT INTO rounds VALUES (?, ?, ?) ON CONFLICT (board) DO UPDATE SET round = excluded.round, end_time = "
        "excluded.end_time",
        round.board, round.round, endTime);

    // Only the current round and the one before it can be read.
    scores.DropRoundsBefore({round.board, round.round - 1});
    return round;
}

BoardRound Boards::Current(int board, int64_t now) {
    const auto open =
        db.Integer("SELECT round FROM rounds WHERE board = ? AND (end_time = 0 OR end_time > ?)", board, now);
    if (open) return {board, *open};
    const int64_t last = db.Integer("SELECT round FROM rounds WHERE board = ?", board).value_or(0);
    return Begin({board, last + 1}, now);
}

BoardRound Boards::Current(const Call& call) { return Current(BoardOf(call.request), call.now); }

BoardRound Boards::RoundToWrite(const Call& call) {
    const BoardRound current = Current(call);
    if (call.request.Integer("round", 0, kMaxNumber) != current.round) throw Refusal{Code::RoundClosed};
    return current;
}

Ranking& Boards::RankingOf(BoardRound where) {
    if (IsLadder(where.board)) return ladders;
    return scores;
}

Json Boards::EntryOf(int board, const std::optional<Place>& place) {
    if (!place) return Json::object();
    Rows row = db.Query(
        "SELECT nickname, nation, user_data FROM accounts LEFT JOIN teams ON account = id AND board = ? WHERE id = ?",
        board, place->account);
    const bool isHeld = row.Next();
    const auto text = [&](int column) { return isHeld ? row.Text(column) : ""; };
    return {{"rank", place->rank},
            {"score", place->score},
            {"nickname", text(0)},
            {"user_nation", text(1)},
            {"user_data", text(2)}};
}

void Boards::List(Call& call, BoardRound where, const std::vector<int64_t>& ranks) {
    Ranking& ranking = RankingOf(where);
    Json list = Json::array();
    for (const int64_t rank : ranks) {
        if (const std::optional<Place> place = ranking.At(where, rank)) list.push_back(EntryOf(where.board, place));
    }
    call.answer["lb_data"]["round"] = where.round;
    call.answer["rank_data"]["rank_info"] = EntryOf(where.board, ranking.Of(where, call.account));
    call.answer["rank_data"]["rank_list"] = std::move(list);
}

void Boards::Info(Call& call) {
    const BoardRound current = Current(call);
    const int64_t endTime = db.Integer("SELECT end_time FROM rounds WHERE board = ?", current.board).value();
    call.answer["lb_data"] = {{"round", current.round}, {"end_time", endTime}};
}

void Boards::OwnEntry(Call& call) {
    const BoardRound where{BoardOf(call.request), call.request.Integer("round", 0, kMaxNumber)};
    call.answer["rank_info"] = EntryOf(where.board, RankingOf(where).Of(where, call.account));
}

void Boards::Range(Call& call) { List(call, Current(call), RanksInRange(call.request)); }

void Boards::PreviousRange(Call& call) {
    const BoardRound current = Current(call);
    List(call, {current.board, current.round - 1}, RanksInRange(call.request));
}

void Boards::Choose(Call& call) {
    std::vector<int64_t> ranks;
    for (const std::string_view rank : Split(call.request.Text("rank", kMaxChosenRanksBytes), ',')) {
        ranks.push_back(IntegerIn(rank, 1, kMaxNumber));
    }
    List(call, Current(call), ranks);
}

void Boards::SaveScore(Call& call) {
    const BoardRound where = RoundToWrite(call);
    if (IsLadder(where.board)) throw Refusal{Code::BadRequest};
    if (call.request.Has("user_data")) SaveUserData(call);
    scores.Post(where, call.account, call.request.Integer("score", 0, kMaxNumber));
}

void Boards::ClaimRank(Call& call) {
    const BoardRound where = RoundToWrite(call);
    if (!IsLadder(where.board)) throw Refusal{Code::BadRequest};
    SaveUserData(call);
    ladders.Claim(where, call.account, call.request.Integer("rank", 1, LadderRanking::kLastRank));
}

void Boards::SaveUserData(Call& call) {
    const std::string& data = call.request.Text("user_data", kMaxUserDataBytes);
    db.Run(
        "INSERT INTO teams VALUES (?, ?, ?) ON CONFLICT (account, board) DO UPDATE SET user_data = excluded.user_data",
        call.account, BoardOf(call.request), data);
    call.storedBytes += data.size();
}

void Boards::TurnRound(int board, int64_t now) { Begin({board, Current(board, now).round + 1}, now); }

void Boards::TakeRank(int board, AccountId holder, AccountId challenger, int64_t now) {
    const BoardRound where = Current(board, now);
    const std::optional<Place> place = ladders.Of(where, holder);
    if (!place) throw Error("the player has no rank on board {}", board);
    ladders.Claim(where, challenger, place->rank);
}

}  // namespace backend
