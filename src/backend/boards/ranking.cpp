#include "backend/boards/ranking.h"

#include <algorithm>

namespace backend {

std::vector<ScoreRanking::Score>& ScoreRanking::Order(BoardRound where) {
    if (const auto known = orders.find(where); known != orders.end()) return known->second;

    std::vector<Score> order;
    Rows rows = db.Query(
        "SELECT score, arrival, account FROM scores WHERE board = ? AND round = ? ORDER BY score DESC, arrival",
        where.board, where.round);
    while (rows.Next()) order.push_back({rows.Integer(0), rows.Integer(1), rows.Integer(2)});
    return orders[where] = std::move(order);
}

std::optional<ScoreRanking::Score> ScoreRanking::StoredScore(BoardRound where, AccountId account) {
    Rows row = db.Query("SELECT score, arrival FROM scores WHERE account = ? AND board = ? AND round = ?", account,
                        where.board, where.round);
    if (!row.Next()) return std::nullopt;
    return Score{row.Integer(0), row.Integer(1), account};
}

std::optional<Place> ScoreRanking::At(BoardRound where, int64_t rank) {
    const std::vector<Score>& order = Order(where);
    if (rank > std::ssize(order)) return std::nullopt;
    return Place{rank, order[rank - 1].account, order[rank - 1].score};
}

std::optional<Place> ScoreRanking::Of(BoardRound where, AccountId account) {
    const std::optional<Score> own = StoredScore(where, account);
    if (!own) return std::nullopt;
    const std::vector<Score>& order = Order(where);
    return Place{std::lower_bound(order.begin(), order.end(), *own) - order.begin() + 1, account, own->score};
}

void ScoreRanking::Post(BoardRound where, AccountId account, int64_t score) {
    const std::optional<Score> best = StoredScore(where, account);
    if (best && best->score >= score) return;

    std::vector<Score>& order = Order(where);
    db.Run("INSERT OR REPLACE INTO scores (account, board, round, score) VALUES (?, ?, ?, ?)", account, where.board,
           where.round, score);
    const Score posted{score, db.LastInsertedId(), account};
    if (best) order.erase(std::lower_bound(order.begin(), order.end(), *best));
    order.insert(std::lower_bound(order.begin(), order.end(), posted), posted);
}

void ScoreRanking::DropRoundsBefore(BoardRound first) {
    db.Run("DELETE FROM scores WHERE board = ? AND round < ?", first.board, first.round);
    std::erase_if(orders, [&](const auto& order) { return order.first.board == first.board && order.first < first; });
}

void ScoreRanking::Forget(AccountId account) {
    for (auto& [where, order] : orders) {
        std::erase_if(order, [account](const Score& score) { return score.account == account; });
    }
}

std::optional<Place> LadderRanking::At(BoardRound where, int64_t rank) {
    if (rank > kLastRank) return std::nullopt;
    const auto holder = db.Integer("SELECT account FROM ladder_ranks WHERE board = ? AND round = ? AND rank = ?",
                                   where.board, where.round, rank);
    return Place{rank, holder.value_or(0)};
}

std::optional<Place> LadderRanking::Of(BoardRound where, AccountId account) {
    const auto rank = db.Integer("SELECT rank FROM ladder_ranks WHERE account = ? AND board = ? AND round = ?", account,
                                 where.board, where.round);
    if (!rank) return std::nullopt;
    return Place{*rank, account};
}

void LadderRanking::Claim(BoardRound where, AccountId challenger, int64_t rank) {
    const AccountId holder = At(where, rank).value().account;
    if (holder == challenger) return;
    const std::optional<Place> before = Of(where, challenger);
    Seat(where, challenger, rank);
    if (holder && before) Seat(where, holder, before->rank);
}

// The table's two keys drop both the account's earlier row and the rank's.
void LadderRanking::Seat(BoardRound where, AccountId account, int64_t rank) {
    db.Run("INSERT OR REPLACE INTO ladder_ranks VALUES (?, ?, ?, ?)", account, where.board, where.round, rank);
}

}  // namespace backend
