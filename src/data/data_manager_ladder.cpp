/*
 * Finds a ladder player's opponents and rewards in PvpMatchRangeData, through a row whose team
 * count matches and whose inclusive rank range holds the player's rank. An unranked player is
 * turned into kUnranked before each comparison, so rewards and the opponent window agree. Retry
 * amounts are multiples of the match rewards and so become 0 where no row applies.
 */
#include <algorithm>

#include "data/data_manager.h"

namespace {

constexpr size_t kOfferedOpponents = 5;
constexpr int kTopRank = 1;

int BoardRank(int rank) { return rank > 0 ? rank : DataManager::kUnranked; }

bool Applies(const PvpMatchRangeData& row, int rank, int teamCount) {
    return row.TeamCount == teamCount && row.RankRangeMin <= BoardRank(rank) && BoardRank(rank) <= row.RankRangeMax;
}

int Reward(int PvpMatchRangeData::*amount, int rank, int teamCount) {
    const PvpMatchRangeData* range = DataManagerQD::GetTable<PvpMatchRangeData>().FindIf(
        [&](const PvpMatchRangeData& row) { return Applies(row, rank, teamCount); });
    return range ? range->*amount : 0;
}

}  // namespace

std::vector<int> DataManager::GetPvpMatchRange(int rank, int teamCount) const {
    // Unlike the rewards, the window follows the last row that applies.
    const PvpMatchRangeData* range = nullptr;
    for (const PvpMatchRangeData& row : DataManagerQD::GetTable<PvpMatchRangeData>()) {
        if (Applies(row, rank, teamCount)) range = &row;
    }
    if (!range) return {};

    // A negative ChooseRange opens the window towards rank 1: rank 3 with -10 gives max(-7, 1) =
    // 1, so ranks 1 and 2 qualify. At rank 1 the list is empty.
    const int low = std::max(BoardRank(rank) + range->ChooseRange, kTopRank);
    std::vector<int> ranks;
    for (int above = low; above < BoardRank(rank); ++above) ranks.push_back(above);
    SharedRandom().Shuffle(ranks);
    // The shuffle makes this cut a random choice; without the min, resize would pad a short list
    // with zeros.
    ranks.resize(std::min(ranks.size(), kOfferedOpponents));
    std::ranges::sort(ranks);
    return ranks;
}

int DataManager::GetPvpMatchReward(int rank, int teamCount) const {
    return Reward(&PvpMatchRangeData::RewardAmount, rank, teamCount);
}

int DataManager::GetPvpMatchReward2(int rank, int teamCount) const {
    return Reward(&PvpMatchRangeData::RewardAmount1, rank, teamCount);
}

int DataManager::GetPvpRetryReward(int retryCount, int rank, int teamCount) const {
    return 2 * retryCount * GetPvpMatchReward(rank, teamCount);
}

int DataManager::GetPvpRetryReward2(int retryCount, int rank, int teamCount) const {
    return 2 * retryCount * GetPvpMatchReward2(rank, teamCount);
}

int DataManager::GetPvpRetryPrice(int retryCount, int rank, int teamCount) const {
    // Equals retryCount times the match reward: with a reward of 10, a retryCount of 2 yields 40
    // and costs 20.
    return GetPvpRetryReward(retryCount, rank, teamCount) / 2;
}
