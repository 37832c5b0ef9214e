/*
 * Serves ranks for two kinds of board: score boards from an in-memory sorted copy of the store,
 * ladders straight from the store. A page or rank of a score board goes through `Fresh`, which
 * rereads the round when the copy is stale and merges in posts the read may have missed. A new
 * score is written in the transaction, and reaches the copy through a callback in `onCommit`, so a
 * write that rolls back does not show there. One mutex guards the copies, but it is released while
 * the store is read. Ladder claims first wait for the ladder's turn and then rewrite rows.
 */
#include "backend/boards/ranking.h"

#include <algorithm>
#include <ranges>

namespace backend {

// Returns with `lock` held, and the reference is good only while it stays held. `read` runs
// unlocked, so posts and requests for other rounds go on meanwhile.
ScoreOrders::Order& ScoreOrders::Fresh(BoardRound where, std::unique_lock<std::mutex>& lock, const Reader& read,
                                       Clock::time_point began) {
    for (;;) {
        // Looked up again on each pass, since the entry may have been erased during a wait. A
        // round not seen before gets an empty order here.
        Order& order = orders[where];
        // Taken before the read, so the age of the copy counts from before the store was asked.
        const auto now = Clock::now();
        const bool isStale = now - order.readAt > std::chrono::duration<double>(kFreshSeconds);
        // A copy marked for rereading gets a time of one tick, not the default, so it is stale but
        // still counts as a copy.
        const bool hasCopy = order.readAt != Clock::time_point();
        // Others go on with the old copy while one reads the new.
        if (!isStale || (order.isReading && hasCopy)) return order;
        // Reached only when there is no copy at all to fall back on. After waking the loop checks
        // everything again, because the read may have failed and this caller must then do it.
        if (order.isReading) {
            hasRead.wait(lock);
            continue;
        }
        // Set before unlocking, so that one caller at a time reads a round and `DropRoundsBefore`
        // leaves the entry in place.
        order.isReading = true;
        order.postedMeanwhile.clear();
        lock.unlock();
        std::vector<Score> scores;
        try {
            scores = read();
        } catch (...) {
            lock.lock();
            // An order never read would stay for a round that may never be asked for again.
            if (const auto failed = orders.find(where); !hasCopy) {
                orders.erase(failed);
            } else {
                failed->second.isReading = false;
            }
            hasRead.notify_all();
            throw;
        }
        lock.lock();
        // The map may have changed while unlocked, but an entry keeps its place.
        Order& refreshed = orders[where];
        // Posts made while unlocked went into the old scores, which are about to be replaced, so
        // they are applied to the new ones too.
        for (const Score& posted : refreshed.postedMeanwhile) Apply(scores, posted);
        // A post stamped before `began` had committed before the transaction started, so the read
        // saw it. Later ones may be absent from the snapshot.
        for (const auto& [at, posted] : refreshed.posted) {
            if (at >= began) Apply(scores, posted);
        }
        // Rebuilt from the merged scores, and before they are moved from below.
        refreshed.byAccount.clear();
        refreshed.byAccount.reserve(scores.size());
        for (const Score& score : scores) refreshed.byAccount.emplace(score.account, score);
        refreshed.scores = std::move(scores);
        refreshed.postedMeanwhile.clear();
        // Where a post that the read may have missed is no longer at hand, the copy is read again at the next ask.
        refreshed.readAt = refreshed.forgottenUpTo < began ? now : Clock::time_point(Clock::duration(1));
        refreshed.isReading = false;
        hasRead.notify_all();
        return refreshed;
    }
}

// A player has one score in a round, and only a better one replaces it.
void ScoreOrders::Apply(std::vector<Score>& scores, const Score& score) {
    // The walk goes by account because the vector is sorted by score. An equal score is turned
    // away too, which keeps the earlier arrival and makes a repeated post harmless.
    const auto held = std::ranges::find(scores, score.account, &Score::account);
    if (held != scores.end()) {
        if (held->score >= score.score) return;
        scores.erase(held);
    }
    scores.insert(std::lower_bound(scores.begin(), scores.end(), score), score);
}

// The same, finding the player's score by account.
void ScoreOrders::Apply(Order& order, const Score& score) {
    // The map and the vector must change together: the held score is the key by which the binary
    // search finds the old entry, so it is overwritten only after that entry is erased.
    const auto [held, isNew] = order.byAccount.try_emplace(score.account, score);
    if (!isNew) {
        if (held->second.score >= score.score) return;
        // No two scores rank alike, for their arrivals differ.
        const auto was = std::lower_bound(order.scores.begin(), order.scores.end(), held->second);
        if (was != order.scores.end() && was->account == score.account) order.scores.erase(was);
        held->second = score;
    }
    order.scores.insert(std::lower_bound(order.scores.begin(), order.scores.end(), score), score);
}

namespace {

// `first` counts from 1. With 5 scores, first 4 and count 10 give begin at index 3 and min(10, 2)
// = 2 scores, ranks 4 and 5. First 6 gives nothing, before an iterator past the end is formed.
std::vector<ScoreOrders::Score> RanksOf(const std::vector<ScoreOrders::Score>& scores, int64_t first, int64_t count) {
    if (first > std::ssize(scores)) return {};
    const auto begin = scores.begin() + (first - 1);
    return {begin, begin + std::min<int64_t>(count, scores.end() - begin)};
}

}  // namespace

std::vector<ScoreOrders::Score> ScoreOrders::Ranks(BoardRound where, int64_t first, int64_t count, const Reader& read,
                                                   Clock::time_point began) {
    std::unique_lock lock(mutex);
    return RanksOf(Fresh(where, lock, read, began).scores, first, count);
}

// The index of the first score that does not rank higher is the number above. Among 90, 80 and 70,
// a 75 gives 2, whether or not it is in the copy itself.
int64_t ScoreOrders::Above(BoardRound where, const Score& score, const Reader& read, Clock::time_point began) {
    std::unique_lock lock(mutex);
    const std::vector<Score>& scores = Fresh(where, lock, read, began).scores;
    return std::lower_bound(scores.begin(), scores.end(), score) - scores.begin();
}

// Neither reads nor waits for a read. `ranks` and `own` are left untouched when the answer is
// false.
bool ScoreOrders::AtHand(BoardRound where, int64_t first, int64_t count, AccountId account, std::vector<Score>& ranks,
                         std::optional<std::pair<int64_t, Score>>& own) {
    const std::lock_guard lock(mutex);
    const auto order = orders.find(where);
    if (order == orders.end() || Clock::now() - order->second.readAt > std::chrono::duration<double>(kFreshSeconds))
        return false;
    const std::vector<Score>& scores = order->second.scores;
    ranks = RanksOf(scores, first, count);
    own.reset();
    if (const auto held = order->second.byAccount.find(account); held != order->second.byAccount.end())
        own.emplace(std::lower_bound(scores.begin(), scores.end(), held->second) - scores.begin(), held->second);
    return true;
}

// Takes the copy however old it is. Without one the answer would be 0, so the order must have been
// made ready first.
int64_t ScoreOrders::AboveInCopy(BoardRound where, const Score& score) {
    const std::lock_guard lock(mutex);
    const std::vector<Score>& scores = orders[where].scores;
    return std::lower_bound(scores.begin(), scores.end(), score) - scores.begin();
}

void ScoreOrders::Posted(BoardRound where, const Score& score) {
    const std::lock_guard lock(mutex);
    // Kept even before the first read, whose snapshot may be older than this post.
    Order& order = orders[where];
    // Leaves `readAt` alone: a post does not make the copy fresh, as other servers' writes may
    // still be lacking.
    Apply(order, score);
    if (order.isReading) order.postedMeanwhile.push_back(score);
    const Clock::time_point now = Clock::now();
    order.posted.emplace_back(now, score);
    // Stamps are taken under the lock, so the oldest is in front. The post just added is never
    // older than the limit, so the loop stops before the deque is empty. With posts at 100 s and
    // 111 s, the first falls below 101 and goes, and `forgottenUpTo` becomes 100; a read whose
    // transaction began at 99 then has to be repeated.
    while (order.posted.front().first < now - kPostsKept) {
        order.forgottenUpTo = order.posted.front().first;
        order.posted.pop_front();
    }
}

void ScoreOrders::DropRoundsBefore(BoardRound first) {
    const std::lock_guard lock(mutex);
    std::erase_if(orders, [&](const auto& order) {
        // An order being read is spared because `Fresh` looks it up again once the read ends or
        // fails.
        return order.first.board == first.board && order.first < first && !order.second.isReading;
    });
}

size_t ScoreOrders::RoundsHeld(int board) {
    const std::lock_guard lock(mutex);
    return std::ranges::count(orders | std::views::keys, board, &BoardRound::board);
}

// The lists of posts are purged as well, or the next merge in `Fresh` would bring the account
// back.
void ScoreOrders::Forget(AccountId account) {
    const std::lock_guard lock(mutex);
    for (auto& [where, order] : orders) {
        std::erase_if(order.scores, [account](const Score& score) { return score.account == account; });
        order.byAccount.erase(account);
        std::erase_if(order.postedMeanwhile, [account](const Score& score) { return score.account == account; });
        std::erase_if(order.posted, [account](const auto& posted) { return posted.second.account == account; });
    }
}

std::optional<ScoreOrders::Score> ScoreRanking::StoredScore(BoardRound where, AccountId account) {
    Rows row = db.Query("SELECT score, arrival FROM scores WHERE account = ? AND board = ? AND round = ?", account,
                        where.board, where.round);
    if (!row.Next()) return std::nullopt;
    return Score{row.Integer(0), row.Integer(1), account};
}

// The sort must agree with `Score::operator<`, since the binary searches rely on it: higher score
// first, then earlier arrival.
std::vector<ScoreOrders::Score> ScoreRanking::Read(BoardRound where) {
    std::vector<Score> order;
    Rows rows = db.Query(
        "SELECT score, arrival, account FROM scores WHERE board = ? AND round = ? ORDER BY score DESC, arrival",
        where.board, where.round);
    while (rows.Next()) order.push_back({rows.Integer(0), rows.Integer(1), rows.Integer(2)});
    return order;
}

std::vector<Place> ScoreRanking::Range(BoardRound where, int64_t first, int64_t last) {
    std::vector<Place> places;
    const auto read = [&] { return Read(where); };
    // Ranks come back without gaps, so counting up from `first` numbers them. Places 11 to 20 ask
    // for 20 - 11 + 1 = 10 scores.
    for (int64_t rank = first; const Score& score : orders.Ranks(where, first, last - first + 1, read, db.BeganAt())) {
        places.push_back({rank++, score.account, score.score});
    }
    return places;
}

// The score comes from the store and only its rank from the copy, so a player's own new score
// shows even where the copy lacks it.
std::optional<Place> ScoreRanking::Of(BoardRound where, AccountId account) {
    const std::optional<Score> own = StoredScore(where, account);
    if (!own) return std::nullopt;
    return Place{orders.Above(
                     where, *own, [&] { return Read(where); }, db.BeganAt()) +
                     1,
                 account, own->score};
}

// Unlike `Of`, this starts no read, so the rank agrees with the copy at hand.
Place ScoreRanking::Placed(BoardRound where, const Score& score) {
    return {orders.AboveInCopy(where, score) + 1, score.account, score.score};
}

bool ScoreRanking::HasAsGood(BoardRound where, AccountId account, int64_t score) {
    const std::optional<Score> best = StoredScore(where, account);
    return best && best->score >= score;
}

void ScoreRanking::Post(BoardRound where, AccountId account, int64_t score) {
    const std::optional<Score> best = StoredScore(where, account);
    // An equal score is no improvement, and returning keeps the arrival that ranks it ahead of
    // later ties.
    if (best && best->score >= score) return;

    if (best)
        db.Run("DELETE FROM scores WHERE account = ? AND board = ? AND round = ?", account, where.board, where.round);
    // The store assigns the arrival, which the copy needs to break ties in the same way.
    const int64_t arrival =
        *db.Integer("INSERT INTO scores (account, board, round, score) VALUES (?, ?, ?, ?) RETURNING arrival", account,
                    where.board, where.round, score);
    // Captures `orders` and not this object, so the callback does not depend on the ranking still
    // existing when it runs.
    onCommit.push_back(
        [&orders = orders, where, posted = Score{score, arrival, account}] { orders.Posted(where, posted); });
}

void ScoreRanking::DropRoundsBefore(BoardRound first) {
    db.Run("DELETE FROM scores WHERE board = ? AND round < ?", first.board, first.round);
    onCommit.push_back([&orders = orders, first] { orders.DropRoundsBefore(first); });
}

std::vector<Place> LadderRanking::Range(BoardRound where, int64_t first, int64_t last) {
    std::vector<Place> places;
    // Asking for 996 to 1005 ends at 1000 and gives five places, all vacant at first. A row with
    // rank 998 then fills index 998 - 996 = 2.
    const int64_t end = std::min<int64_t>(last, kLastRank);
    for (int64_t rank = first; rank <= end; ++rank) places.push_back({rank, 0});
    if (places.empty()) return places;
    for (Rows rows =
             db.Query("SELECT rank, account FROM ladder_ranks WHERE board = ? AND round = ? AND rank BETWEEN ? AND ?",
                      where.board, where.round, first, end);
         rows.Next();) {
        places[rows.Integer(0) - first].account = rows.Integer(1);
    }
    return places;
}

// Answers 0 for a vacant rank, as `Place` does.
AccountId LadderRanking::HolderOf(BoardRound where, int64_t rank) {
    return db
        .Integer("SELECT account FROM ladder_ranks WHERE board = ? AND round = ? AND rank = ?", where.board,
                 where.round, rank)
        .value_or(0);
}

std::optional<Place> LadderRanking::Of(BoardRound where, AccountId account) {
    const auto rank = db.Integer("SELECT rank FROM ladder_ranks WHERE account = ? AND board = ? AND round = ?", account,
                                 where.board, where.round);
    if (!rank) return std::nullopt;
    return Place{*rank, account};
}

void LadderRanking::Claim(BoardRound where, AccountId challenger, int64_t rank) {
    // Claims of one ladder take turns, and each reads the ranks as the one before it left them.
    db.AwaitTurn(TurnOf(where.board));
    // Both reads must come after the turn and before the first `Seat`, which deletes the
    // challenger's old row and the holder's.
    const AccountId holder = HolderOf(where, rank);
    if (holder == challenger) return;
    const std::optional<Place> before = Of(where, challenger);
    // If A at 5 claims 2 from B, this removes both rows and seats A at 2, and the next line seats
    // B at 5. If the rank was vacant, A's old rank falls vacant.
    Seat(where, challenger, rank);
    if (holder && before) Seat(where, holder, before->rank);
}

// Both the account's earlier row and the rank's make way.
void LadderRanking::Seat(BoardRound where, AccountId account, int64_t rank) {
    // Keeps one row for each account and one for each rank in a round.
    db.Run("DELETE FROM ladder_ranks WHERE board = ? AND round = ? AND (account = ? OR rank = ?)", where.board,
           where.round, account, rank);
    // Names no columns, so the values must follow the table's column order.
    db.Run("INSERT INTO ladder_ranks VALUES (?, ?, ?, ?)", account, where.board, where.round, rank);
}

}  // namespace backend
