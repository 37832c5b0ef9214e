#include "backend/boards/boards.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <numeric>

#include "backend/storage/kept_rows.h"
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

// Numbers go straight into the text they belong to, without a string of their own each.
void AppendNumber(std::string& out, int64_t number) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    out.append(digits, end);
}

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

int64_t KnownShown::Heard() const {
    const std::shared_lock lock(mutex);
    return heard;
}

bool KnownShown::Hear(int64_t since, int64_t last, std::span<const AccountId> changed,
                      std::span<const AccountId> used) {
    // The changes are numbered one after another, so all since are there where there are as many as the numbers say;
    // a change that was undone leaves a gap, taken for changes missed.
    const bool isWhole = since >= 0 && last >= since && std::ssize(changed) == last - since;
    const bool holds = used.empty() || (isWhole && std::ranges::none_of(used, [&](AccountId account) {
                                            return std::ranges::find(changed, account) != changed.end();
                                        }));
    const std::lock_guard lock(mutex);
    if (last <= heard) return holds;
    if (!isWhole) {
        shown.clear();
        bytes = 0;
    } else {
        for (const AccountId account : changed) {
            const auto kept = shown.find(account);
            if (kept == shown.end()) continue;
            for (const std::string& members : kept->second) bytes -= members.size();
            bytes -= kAccountBytes;
            shown.erase(kept);
        }
    }
    heard = last;
    return holds;
}

void KnownShown::Keep(int board, int64_t last, std::span<const std::pair<AccountId, std::string_view>> read) {
    if (read.empty()) return;
    const std::lock_guard lock(mutex);
    // Read before a change that has been heard of since: it may be that change's account.
    if (last != heard) return;
    for (const auto& [account, members] : read) {
        if (bytes > kMostBytes) {
            shown.clear();
            bytes = 0;
        }
        const auto [kept, isNew] = shown.try_emplace(account);
        if (isNew) bytes += kAccountBytes;
        std::string& of = kept->second.at(board);
        bytes += members.size() - of.size();
        of = members;
    }
}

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

BoardRound Boards::Current(const Call& call) {
    const int board = BoardOf(call.request);
    std::atomic<int64_t>& known = knownRounds.at(board);
    KeptRows* const kept = db.Kept();
    if (const std::optional<uint64_t> since = kept ? db.KeptSince() : std::nullopt) {
        std::optional<std::pair<int64_t, int64_t>> open = kept->RoundOf(board);
        if (!open) {
            Rows row = db.Query("SELECT round, end_time FROM rounds WHERE board = ?", board);
            if (row.Next()) {
                open.emplace(row.Integer(0), row.Integer(1));
                kept->KeepRound(board, open->first, open->second, *since);
            }
        }
        if (open && (open->second == 0 || open->second > call.now)) {
            known.store(open->first, std::memory_order_relaxed);
            return {board, open->first};
        }
    } else if (const int64_t round = known.load(std::memory_order_relaxed); round && call.mayExpect) {
        db.Expect("SELECT round FROM rounds WHERE board = ? AND round = ? AND (end_time = 0 OR end_time > ?)", board,
                  round, call.now);
        return {board, round};
    }
    const BoardRound current = Current(board, call.now);
    known.store(current.round, std::memory_order_relaxed);
    return current;
}

BoardRound Boards::RoundToWrite(const Call& call) {
    const BoardRound current = Current(call);
    if (call.request.Integer("round", 0, kMaxNumber) != current.round) throw Refusal{Code::RoundClosed};
    return current;
}

Ranking& Boards::RankingOf(BoardRound where) {
    if (IsLadder(where.board)) return ladders;
    return scores;
}

// The names and teams of a page come in one statement rather than one for each entry, its accounts as one list, so
// that the statement is the same for every page. The same statement gives the asker's own score or rank, whose
// account always closes the list; the asker's come from statements of their own, which run once rather than for each
// account. On PostgreSQL the list is an array: with a value for each account it planned afresh at every read, at more
// cost than the reading. There the statement also tells the number of the last change of what pages show, and those
// since the server last heard, in a first row that comes whatever the list; the accounts follow, from its fifth column
// on. Where the server keeps all of the list, a statement without it asks the rest. The changes' number is a value that
// the planner does not see, since PostgreSQL planned the statement afresh at every read where it saw it, at three times
// the cost of the reading: to it every plan would then cost the same, and a plan made once does. On SQLite
// it is a JSON array, walked in a loop of lookups, where a list of values was copied into a temporary index first at
// every read.
constexpr const char* kScoreEntriesSqlOfArray =
    "SELECT (SELECT arrival FROM scores WHERE account = ? AND board = ? AND round = ?), (SELECT score FROM scores "
    "WHERE account = ? AND board = ? AND round = ?), (SELECT max(number) FROM shown_changes), CAST(ARRAY(SELECT "
    "account FROM "
    "shown_changes WHERE number > (SELECT CAST(? AS BIGINT)) ORDER BY number LIMIT 1024) AS TEXT), accounts.id, "
    "nickname, nation, user_data "
    "FROM (VALUES (1)) AS head LEFT JOIN accounts ON accounts.id = ANY (CAST((SELECT CAST(? AS TEXT)) AS BIGINT[])) "
    "LEFT JOIN "
    "teams ON teams.account = accounts.id AND teams.board = ?";
constexpr const char* kLadderEntriesSqlOfArray =
    "SELECT (SELECT rank FROM ladder_ranks WHERE account = ? AND board = ? AND round = ?), (SELECT rank FROM "
    "ladder_ranks WHERE account = ? AND board = ? AND round = ?), (SELECT max(number) FROM shown_changes), "
    "CAST(ARRAY(SELECT account FROM shown_changes WHERE number > (SELECT CAST(? AS BIGINT)) ORDER BY number LIMIT "
    "1024) AS TEXT), accounts.id, nickname, nation, user_data FROM (VALUES (1)) AS head LEFT JOIN accounts ON "
    "accounts.id = ANY (CAST((SELECT CAST(? AS TEXT)) AS BIGINT[])) LEFT JOIN teams ON teams.account = accounts.id "
    "AND teams.board = ?";
constexpr const char* kScoreHeadSql =
    "SELECT (SELECT arrival FROM scores WHERE account = ? AND board = ? AND round = ?), (SELECT score FROM scores "
    "WHERE account = ? AND board = ? AND round = ?), (SELECT max(number) FROM shown_changes), CAST(ARRAY(SELECT "
    "account FROM "
    "shown_changes WHERE number > (SELECT CAST(? AS BIGINT)) ORDER BY number LIMIT 1024) AS TEXT)";
constexpr const char* kLadderHeadSql =
    "SELECT (SELECT rank FROM ladder_ranks WHERE account = ? AND board = ? AND round = ?), (SELECT rank FROM "
    "ladder_ranks WHERE account = ? AND board = ? AND round = ?), (SELECT max(number) FROM shown_changes), "
    "CAST(ARRAY(SELECT "
    "account FROM shown_changes WHERE number > (SELECT CAST(? AS BIGINT)) ORDER BY number LIMIT 1024) AS TEXT)";
constexpr const char* kScoreEntriesSqlOfJson =
    "SELECT accounts.id, nickname, nation, user_data, (SELECT arrival FROM scores WHERE account = ? AND board = ? AND "
    "round = ?), (SELECT score FROM scores WHERE account = ? AND board = ? AND round = ?) FROM json_each(?) AS list "
    "JOIN accounts ON accounts.id = list.value LEFT JOIN teams ON teams.account = accounts.id AND teams.board = ?";
constexpr const char* kLadderEntriesSqlOfJson =
    "SELECT accounts.id, nickname, nation, user_data, (SELECT rank FROM ladder_ranks WHERE account = ? AND board = ? "
    "AND round = ?), (SELECT rank FROM ladder_ranks WHERE account = ? AND board = ? AND round = ?) FROM json_each(?) "
    "AS list JOIN accounts ON accounts.id = list.value LEFT JOIN teams ON teams.account = accounts.id AND teams.board "
    "= ?";

// The asker's own entry alone, as the ladder's screen asks for it most, comes by lookups of the one account rather
// than by a list, which PostgreSQL plans for many: with its round trip 0.046 ms of PostgreSQL's time against 0.076.
constexpr const char* kOwnScoreEntrySql =
    "SELECT accounts.id, nickname, nation, user_data, arrival, score FROM accounts LEFT JOIN teams ON teams.account = "
    "accounts.id AND teams.board = ? LEFT JOIN scores ON scores.account = accounts.id AND scores.board = ? AND "
    "scores.round = ? WHERE accounts.id = ?";
constexpr const char* kOwnLadderEntrySql =
    "SELECT accounts.id, nickname, nation, user_data, rank, rank FROM accounts LEFT JOIN teams ON teams.account = "
    "accounts.id AND teams.board = ? LEFT JOIN ladder_ranks ON ladder_ranks.account = accounts.id AND "
    "ladder_ranks.board = ? AND ladder_ranks.round = ? WHERE accounts.id = ?";

namespace {

constexpr std::string_view kNoMembers = R"("nickname":"","user_nation":"","user_data":"")";

void AppendMembers(std::string& out, std::string_view nickname, std::string_view nation, std::string_view userData) {
    out += R"("nickname":)";
    AppendJsonString(out, nickname);
    out += R"(,"user_nation":)";
    AppendJsonString(out, nation);
    out += R"(,"user_data":)";
    AppendJsonString(out, userData);
}

// The accounts of a list in PostgreSQL's text of an array, such as `{4,17}`.
std::vector<AccountId> AccountsIn(std::string_view list) {
    std::vector<AccountId> accounts;
    for (const std::string_view account : Split(list.substr(1, list.size() >= 2 ? list.size() - 2 : 0), ',')) {
        AccountId number = 0;
        if (std::from_chars(account.data(), account.data() + account.size(), number).ec == std::errc())
            accounts.push_back(number);
    }
    return accounts;
}

}  // namespace

Boards::Entries Boards::EntriesOf(BoardRound where, const std::vector<Place>& places, AccountId asker, bool mayExpect) {
    Entries entries;
    entries.at.reserve(places.size() + 1);
    const auto add = [&entries](AccountId account, std::string_view members) { entries.Add(account, members); };
    std::vector<AccountId> accounts;
    accounts.reserve(places.size() + 1);
    for (const Place& place : places) accounts.push_back(place.account);
    const bool isPostgres = db.Kind() == Database::Store::PostgreSQL;
    // Where the server keeps what the board shows, only what it lacks is read, and what it reads is kept.
    KeptRows* const kept = db.Kind() == Database::Store::SQLite ? db.Kept() : nullptr;
    const std::optional<uint64_t> since = kept ? db.KeptSince() : std::nullopt;
    std::vector<AccountId> used;
    int64_t heard = -1;
    const auto dropFound = [&] {
        std::vector<AccountId> found(entries.at.size());
        std::ranges::transform(entries.at, found.begin(), [](const auto& at) { return at.first; });
        std::ranges::sort(found);
        std::erase_if(accounts, [&found](AccountId account) { return std::ranges::binary_search(found, account); });
    };
    if (since) {
        entries.members.reserve(places.size() * 64);
        kept->Shown(accounts, where.board, add);
        dropFound();
    } else if (isPostgres && !places.empty()) {
        entries.members.reserve(places.size() * 64);
        accounts.push_back(asker);
        if (mayExpect) {
            heard = knownShown.Shown(accounts, where.board, add);
            used.resize(entries.at.size());
            std::ranges::transform(entries.at, used.begin(), [](const auto& at) { return at.first; });
            dropFound();
        } else {
            heard = knownShown.Heard();
        }
        std::erase(accounts, asker);
    }
    accounts.push_back(asker);
    const bool isLadder = IsLadder(where.board);
    std::string members;
    const auto read = [&](Rows rows) {
        while (rows.Next()) {
            const AccountId account = rows.Integer(0);
            members.clear();
            AppendMembers(members, rows.View(1), rows.View(2), rows.View(3));
            add(account, members);
            if (since) kept->KeepShown(account, where.board, members, *since);
            // Ranks and arrivals count from 1. An asker on the page comes twice.
            if (rows.Integer(4) && !entries.own) {
                entries.own = isLadder ? Place{rows.Integer(5), asker}
                                       : scores.Placed(where, {rows.Integer(5), rows.Integer(4), asker});
            }
        }
    };
    // Whoever reads entries has read all else first.
    db.LastComesNext();
    if (places.empty()) {
        read(db.Query(isLadder ? Sql(kOwnLadderEntrySql) : Sql(kOwnScoreEntrySql), where.board, where.board,
                      where.round, asker));
        return entries;
    }
    // The asker was kept, and so is left out of the list.
    if (isPostgres && !used.empty() && std::ranges::find(used, asker) != used.end()) accounts.pop_back();
    std::string list(1, isPostgres ? '{' : '[');
    for (const AccountId account : accounts) {
        if (list.size() > 1) list += ',';
        AppendNumber(list, account);
    }
    list += isPostgres ? '}' : ']';
    if (isPostgres) {
        // Where nothing has been heard yet, the changes before are of no account.
        const int64_t after = heard < 0 ? std::numeric_limits<int64_t>::max() : heard;
        const bool isKept = accounts.empty();
        Rows rows = isKept
                        ? db.Query(isLadder ? Sql(kLadderHeadSql) : Sql(kScoreHeadSql), asker, where.board, where.round,
                                   asker, where.board, where.round, after)
                        : db.Query(isLadder ? Sql(kLadderEntriesSqlOfArray) : Sql(kScoreEntriesSqlOfArray), asker,
                                   where.board, where.round, asker, where.board, where.round, after, list, where.board);
        std::vector<std::pair<AccountId, std::string_view>> read;
        std::vector<std::pair<uint32_t, uint32_t>> readAt;
        int64_t last = -1;
        std::vector<AccountId> changed;
        for (bool isFirst = true; rows.Next(); isFirst = false) {
            if (isFirst) {
                last = rows.Integer(2);
                changed = AccountsIn(rows.Text(3));
                if (rows.Integer(0)) {
                    entries.own = isLadder ? Place{rows.Integer(1), asker}
                                           : scores.Placed(where, {rows.Integer(1), rows.Integer(0), asker});
                }
            }
            const AccountId account = isKept ? 0 : rows.Integer(4);
            if (!account) continue;
            members.clear();
            AppendMembers(members, rows.Text(5), rows.Text(6), rows.Text(7));
            readAt.emplace_back(static_cast<uint32_t>(entries.members.size()), static_cast<uint32_t>(members.size()));
            add(account, members);
            read.emplace_back(account, std::string_view());
        }
        for (size_t index = 0; index < read.size(); ++index) {
            read[index].second = std::string_view(entries.members).substr(readAt[index].first, readAt[index].second);
        }
        const bool holds = knownShown.Hear(heard, last, changed, used);
        knownShown.Keep(where.board, last, read);
        if (!holds) throw DatabaseError(DatabaseError::Kind::Unmet, "what a page showed has changed");
    } else {
        read(db.Query(isLadder ? Sql(kLadderEntriesSqlOfJson) : Sql(kScoreEntriesSqlOfJson), asker, where.board,
                      where.round, asker, where.board, where.round, list, where.board));
    }
    entries.Sort();
    return entries;
}

void Boards::Entries::Add(AccountId account, std::string_view shown) {
    at.push_back({account, {static_cast<uint32_t>(members.size()), static_cast<uint32_t>(shown.size())}});
    members += shown;
}

std::string_view Boards::Entries::Of(AccountId account) const {
    const auto found = std::ranges::lower_bound(at, account, {}, &At::first);
    if (found == at.end() || found->first != account) return kNoMembers;
    return std::string_view(members).substr(found->second.first, found->second.second);
}

void Boards::WriteEntry(std::string& out, const Place& place, std::string_view members) {
    out += R"({"rank":)";
    AppendNumber(out, place.rank);
    out += R"(,"score":)";
    AppendNumber(out, place.score);
    out += ',';
    out += members;
    out += '}';
}

void Boards::WriteOwnEntry(std::string& out, const Entries& entries) {
    if (!entries.own) {
        out += "{}";
        return;
    }
    WriteEntry(out, *entries.own, entries.Of(entries.own->account));
}

namespace {

// The places of `ranks` that there are, in the order asked for, of those that `range(first, last)` gives. Ranks chosen
// far apart are read one by one: a range from the first to the last could be the whole board, for a request of a few
// bytes.
template <class Range>
std::vector<Place> PlacesOf(const std::vector<int64_t>& ranks, const Range& range) {
    std::vector<Place> found;
    const auto keep = [&](int64_t first, int64_t last) {
        std::vector<Place> places = range(first, last);
        if (found.empty()) {
            found = std::move(places);
        } else {
            found.insert(found.end(), places.begin(), places.end());
        }
    };
    if (!ranks.empty()) {
        const auto [first, last] = std::ranges::minmax(ranks);
        if (last - first < kMaxRanksInRange) {
            keep(first, last);
        } else {
            for (const int64_t rank : ranks) keep(rank, rank);
        }
    }
    std::ranges::sort(found, {}, &Place::rank);
    std::vector<Place> places;
    places.reserve(ranks.size());
    for (const int64_t rank : ranks) {
        const auto place = std::ranges::lower_bound(found, rank, {}, &Place::rank);
        if (place != found.end() && place->rank == rank) places.push_back(*place);
    }
    return places;
}

std::vector<int64_t> ChosenRanks(const Request& request) {
    std::vector<int64_t> ranks;
    for (const std::string_view rank : Split(request.Text("rank", kMaxChosenRanksBytes), ',')) {
        ranks.push_back(IntegerIn(rank, 1, kMaxNumber));
    }
    return ranks;
}

}  // namespace

void Boards::WritePage(std::string& out, int64_t round, const std::vector<Place>& places, const Entries& entries) {
    out.reserve(out.size() + places.size() * 96);
    out += R"("lb_data":{"round":)";
    out += std::to_string(round);
    out += R"(},"rank_data":{"rank_info":)";
    WriteOwnEntry(out, entries);
    out += R"(,"rank_list":[)";
    for (size_t index = 0; index < places.size(); ++index) {
        if (index) out += ',';
        WriteEntry(out, places[index], entries.Of(places[index].account));
    }
    out += "]}";
}

// The asker's own entry is read with the page's.
void Boards::List(Call& call, BoardRound where, const std::vector<int64_t>& ranks) {
    Ranking& ranking = RankingOf(where);
    // A score board's order is at hand before its entries are read, after which nothing more is.
    if (!IsLadder(where.board)) scores.Range(where, 1, 0);
    const std::vector<Place> places =
        PlacesOf(ranks, [&](int64_t first, int64_t last) { return ranking.Range(where, first, last); });
    WritePage(call.written, where.round, places, EntriesOf(where, places, call.account, call.mayExpect));
}

bool Boards::IsPage(std::string_view path) {
    return path == "leaderboard/v2/range" || path == "leaderboard/v2/pre_range" || path == "leaderboard/v2/choose";
}

bool Boards::PageAtOnce(const Request& request, AccountId asker, int64_t now, const KeptRows& kept, ScoreOrders& orders,
                        std::string& out) try {
    const int board = BoardOf(request);
    // A ladder's ranks are read from the store.
    if (IsLadder(board)) return false;
    const std::optional<std::pair<int64_t, int64_t>> open = kept.RoundOf(board);
    if (!open || (open->second != 0 && open->second <= now)) return false;
    BoardRound where{board, open->first};
    const bool isChosen = request.path == "leaderboard/v2/choose";
    if (request.path == "leaderboard/v2/pre_range") --where.round;
    const std::vector<int64_t> ranks = isChosen ? ChosenRanks(request) : RanksInRange(request);

    std::vector<ScoreOrders::Score> none;
    std::optional<std::pair<int64_t, ScoreOrders::Score>> own;
    if (!orders.AtHand(where, 1, 0, asker, none, own)) return false;
    bool isAtHand = true;
    const std::vector<Place> places = PlacesOf(ranks, [&](int64_t first, int64_t last) {
        std::vector<ScoreOrders::Score> ranked;
        std::optional<std::pair<int64_t, ScoreOrders::Score>> unused;
        std::vector<Place> range;
        isAtHand = isAtHand && orders.AtHand(where, first, last - first + 1, asker, ranked, unused);
        for (int64_t rank = first; const ScoreOrders::Score& score : ranked) {
            range.push_back({rank++, score.account, score.score});
        }
        return range;
    });
    if (!isAtHand) return false;

    Entries entries;
    std::vector<AccountId> accounts;
    accounts.reserve(places.size() + 1);
    for (const Place& place : places) accounts.push_back(place.account);
    if (own) accounts.push_back(asker);
    entries.members.reserve(accounts.size() * 64);
    kept.Shown(accounts, board,
               [&entries](AccountId account, std::string_view members) { entries.Add(account, members); });
    if (entries.at.size() != accounts.size()) return false;
    entries.Sort();
    if (own) entries.own = Place{own->first + 1, asker, own->second.score};
    WritePage(out, where.round, places, entries);
    return true;
} catch (const Refusal&) {
    // Told by the store's way, as any other refusal.
    return false;
}

void Boards::Info(Call& call) {
    const BoardRound current = Current(call);
    const int64_t endTime = db.Integer("SELECT end_time FROM rounds WHERE board = ?", current.board).value();
    call.answer["lb_data"] = {{"round", current.round}, {"end_time", endTime}};
}

void Boards::OwnEntry(Call& call) {
    const BoardRound where{BoardOf(call.request), call.request.Integer("round", 0, kMaxNumber)};
    if (!IsLadder(where.board)) {
        // Only the rounds that can be read keep an order in memory; for any other the request names, the player's
        // score is looked for first, and without one nothing is kept.
        const int64_t known = knownRounds.at(where.board).load(std::memory_order_relaxed);
        if (known && (where.round == known || where.round == known - 1)) {
            scores.Range(where, 1, 0);
        } else {
            scores.Of(where, call.account);
        }
    }
    call.written += R"("rank_info":)";
    WriteOwnEntry(call.written, EntriesOf(where, {}, call.account, call.mayExpect));
}

void Boards::Range(Call& call) { List(call, Current(call), RanksInRange(call.request)); }

void Boards::PreviousRange(Call& call) {
    const BoardRound current = Current(call);
    List(call, {current.board, current.round - 1}, RanksInRange(call.request));
}

void Boards::Choose(Call& call) { List(call, Current(call), ChosenRanks(call.request)); }

void Boards::SaveScore(Call& call) {
    const BoardRound where = RoundToWrite(call);
    if (IsLadder(where.board)) throw Refusal{Code::BadRequest};
    // Most saves bring no better score (the game sends its star count at every login), and then change nothing: a
    // reading transaction tells so without a lock or a commit to wait for.
    if (call.isCheapTry) {
        if (call.request.Has("user_data")) throw NeedsMore{};
        db.LastComesNext();
        if (!scores.HasAsGood(where, call.account, call.request.Integer("score", 0, kMaxNumber))) throw NeedsMore{};
        return;
    }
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

std::optional<int64_t> Boards::TurnOf(const Request& request) {
    for (int board = 0; board < std::ssize(kBoards); ++board) {
        if (kBoards[board].code == request.Text("lb_code") && IsLadder(board)) return LadderRanking::TurnOf(board);
    }
    return std::nullopt;
}

void Boards::TurnRound(int board, int64_t now) { Begin({board, Current(board, now).round + 1}, now); }

void Boards::TakeRank(int board, AccountId holder, AccountId challenger, int64_t now) {
    const BoardRound where = Current(board, now);
    const std::optional<Place> place = ladders.Of(where, holder);
    if (!place) throw Error("the player has no rank on board {}", board);
    ladders.Claim(where, challenger, place->rank);
}

}  // namespace backend
