/*
 * Reads the boards into three caches (current round, previous round, chosen ranks) and writes the
 * player's scores, ranks and team data. The range reads test the login and a cool-down, send one
 * request, then fill the round, the own entry and the list from its answer. Scores and rank claims
 * need the current round's number, which such a read supplies; when the round turns out to be
 * closed, `Write` reads again and retries. Other code can run during each await, so cached values
 * may have changed afterwards.
 */
#include <algorithm>

#include "app/game_manager.h"
#include "online/network_manager_start.h"
#include "online/protocol/server_api.h"
#include "profile/user_info.h"

// A score, or on a ladder the rank that is claimed.
struct NetworkManager::BoardWrite {
    // A set `rank` makes this a claim, otherwise the score is sent. The round is passed in per
    // attempt, because it can change between retries.
    Async<int> Send(int round) const {
        return rank ? ServerApi::Leaderboard_Replace(lbIndex, round, *rank, user_data)
                    : ServerApi::Leaderboard_Save(lbIndex, round, score, user_data);
    }

    int lbIndex = 0;
    int64_t score = 0;
    std::optional<int> rank;
    std::string user_data;
};

namespace {

constexpr int kLadderFirstPage = 20;
constexpr int kPreviousTop = 50;
constexpr int kRanksReadForRound = 100;
// Counts retries, not attempts: starting from 0, the loop in `Write` runs for 0, 1, 2 and 3, so up
// to four times.
constexpr int kMaxRetries = 3;
// An unranked player's entry is "{}".
constexpr size_t kLongestEmptyEntry = 5;

// False while the board cools down; otherwise the cool-down starts anew.
bool PassCoolDown(LeaderBoardInfo& board, bool force) {
    if (!force && board.remainLeaderCoolTime > 0) return false;
    // A forced read skips the test but still starts the cool-down, so it holds back the next
    // unforced one.
    board.remainLeaderCoolTime = NetworkManager::LeaderLoadCoolTime;
    return true;
}

// Unreadable entries are left out, so a position in this list says nothing about the rank.
std::vector<LeaderBoardEntry> ListedEntries(const ServerValue& answer) {
    std::vector<LeaderBoardEntry> entries;
    for (const ServerValue& element : answer["rank_data"]["rank_list"].Elements()) {
        if (const auto entry = NetworkManager::ParseLeaderInfo(element)) {
            entries.push_back(std::make_shared<LeaderBoardUserInfo>(*entry));
        }
    }
    return entries;
}

// The list is by rank, so a rank far past the page asked for would have it grow by as many empty entries.
void PlaceByRank(std::vector<LeaderBoardEntry>& list, const LeaderBoardEntry& entry, int lastRank) {
    // Rank 0 means not ranked and would give index -1.
    if (entry->rank < 1 || entry->rank > lastRank) return;
    while (std::ssize(list) < entry->rank) list.push_back(std::make_shared<LeaderBoardUserInfo>());
    // Rank 5 on a list of two first adds three default entries, then takes index 4. An entry
    // already at that rank is replaced.
    list[entry->rank - 1] = entry;
}

int RoundOf(const ServerValue& answer) { return answer["lb_data"]["round"].Int(); }

}  // namespace

std::optional<LeaderBoardUserInfo> NetworkManager::ParseLeaderInfo(const ServerValue& entry) {
    try {
        if (!entry.IsObject()) throw RequestError("it is not an object");
        LeaderBoardUserInfo info;
        // A missing field keeps its default, while an error in any field drops the whole entry and
        // not the rest of the list.
        if (entry["rank"].Exists()) info.rank = entry["rank"].Int();
        if (entry["score"].Exists()) info.score = entry["score"].Int();
        if (entry["nickname"].Exists()) info.nick = entry["nickname"].Text();
        if (entry["user_nation"].Exists()) info.nation = entry["user_nation"].Text();
        if (entry["user_data"].Exists()) info.user_data = entry["user_data"].Text();
        return info;
    } catch (const RequestError& error) {
        Log::Warning("Skipping a leaderboard entry: {}", error.what());
        return std::nullopt;
    }
}

Future<int> NetworkManager::Leaderboard_Info(int lbIndex) { return Start(ReadRound(lbIndex), -1); }

Future<int> NetworkManager::Leaderboard_Range(int lbIndex, int start, int end, bool force, bool isClear) {
    return Start(ReadRange(lbIndex, start, end, force, isClear), ResultCode::kNoAnswer);
}

Future<int> NetworkManager::Leaderboard_PreRange(int lbIndex, int start, int end, bool force) {
    return Start(ReadPreRange(lbIndex, start, end, force), ResultCode::kNoAnswer);
}

Future<int> NetworkManager::Leaderboard_Choose(int lbIndex, std::vector<int> ranks, bool force) {
    return Start(ReadChosen(lbIndex, std::move(ranks), force), ResultCode::kNoAnswer);
}

Future<bool> NetworkManager::Leaderboard_Save(int lbIndex, int64_t score, std::string user_data, int retryCount) {
    return Start(Write({.lbIndex = lbIndex, .score = score, .user_data = std::move(user_data)}, retryCount), false);
}

Future<bool> NetworkManager::Leaderboard_Replace(int lbIndex, int rank, std::string user_data, int retryCount) {
    // Setting `rank` is what turns the write into a claim; `Leaderboard_Save` leaves it empty.
    return Start(Write({.lbIndex = lbIndex, .rank = rank, .user_data = std::move(user_data)}, retryCount), false);
}

Future<bool> NetworkManager::Leaderboard_Save_UserData(int lbIndex, std::string user_data) {
    return Start(WriteUserData(lbIndex, std::move(user_data)), false);
}

void NetworkManager::Leaderboard_AutoSave() {
    const UserInfo& profile = GameManager::Instance().userInfo();
    // Neither save is awaited, and a value of 0 is not posted.
    if (const int stars = profile.GetTotalStageStar(); stars > 0) Leaderboard_Save(LeaderBoard::kTotalStars, stars);
    if (!profile.extraScore.empty() && profile.extraScore.front() > 0) {
        Leaderboard_Save(LeaderBoard::kMiniGame, profile.extraScore.front());
    }
}

void NetworkManager::ReadOwnEntry(LeaderBoardInfo& board, const ServerValue& answer) const {
    const ServerValue own = answer["rank_data"]["rank_info"];
    // With "{}", two characters long, the cached entry stays and only its nation and nickname are
    // refreshed.
    if (own.Text().size() > kLongestEmptyEntry) {
        // A new object is put in place instead of changing the old one, which the list may share.
        if (const auto entry = ParseLeaderInfo(own)) board.myUserInfo = std::make_shared<LeaderBoardUserInfo>(*entry);
    }
    board.myUserInfo->nation = Nation();
    board.myUserInfo->nick = NickName();
}

Async<int> NetworkManager::ReadRound(int lbIndex) {
    const ServerApi::RoundAnswer answer = co_await ServerApi::Leaderboard_Info(lbIndex);
    if (answer.code <= 0) co_return -1;
    // Only the number is updated; the cached entries stay, even if they belong to an earlier
    // round.
    leaderBoardInfoList.at(lbIndex).roundInfo.round = answer.round;
    co_return answer.round;
}

Async<int> NetworkManager::ReadRange(int lbIndex, int start, int end, bool force, bool isClear) {
    // The boards sit in a fixed array, so this reference holds across the awaits.
    LeaderBoardInfo& board = leaderBoardInfoList.at(lbIndex);
    // On a ladder only the request for ranks 1 to 20 is held back, so a page such as 21 to 40
    // loads at once. On the other boards every range is.
    const bool isLimited = !LeaderBoard::IsLadder(lbIndex) || (start == 1 && end == kLadderFirstPage);
    if (!isLogin || (isLimited && !PassCoolDown(board, force))) co_return 0;

    const ServerAnswer answer = co_await ServerApi::Leaderboard_Range(lbIndex, start, end);
    // Cleared only now, so the old list stays on show while the request runs. It is emptied even
    // if the answer has no body.
    if (isClear) board.userInfoList.clear();
    if (answer.body.Exists()) {
        board.roundInfo.round = RoundOf(answer.body);
        ReadOwnEntry(board, answer.body);
        for (const LeaderBoardEntry& entry : ListedEntries(answer.body)) PlaceByRank(board.userInfoList, entry, end);
    }

    const int round = board.roundInfo.round;
    // In round 7 the previous cache should hold round 6; if it holds 5, it is read now. Round 1
    // has no previous round.
    if (round >= 2 && round - 1 != leaderBoardInfoPreList[lbIndex].roundInfo.round) {
        // Goes through the public method, so a failed request becomes a code and this read still
        // answers its own.
        co_await Leaderboard_PreRange(lbIndex, 1, kPreviousTop, false);
    }
    co_return answer.code;
}

Async<int> NetworkManager::ReadPreRange(int lbIndex, int start, int end, bool force) {
    LeaderBoardInfo& board = leaderBoardInfoPreList.at(lbIndex);
    if (!isLogin || !PassCoolDown(board, force)) co_return 0;

    const ServerAnswer answer = co_await ServerApi::Leaderboard_PreRange(lbIndex, start, end);
    board.userInfoList.clear();
    if (answer.body.Exists()) {
        const int round = RoundOf(answer.body);
        // The rank of an older season would be paid again for one that the player sat out.
        if (round != board.roundInfo.round) board.myUserInfo = std::make_shared<LeaderBoardUserInfo>();
        board.roundInfo.round = round;
        // Has to follow the reset above: if the answer holds no own entry, the cached one is kept,
        // and that must then be the unranked default.
        ReadOwnEntry(board, answer.body);
        board.userInfoList = ListedEntries(answer.body);
    }
    co_return answer.code;
}

Async<int> NetworkManager::ReadChosen(int lbIndex, std::vector<int> ranks, bool force) {
    LeaderBoardInfo& board = leaderBoardInfoChooseList.at(lbIndex);
    // Tested here without `PassCoolDown`, because an empty choice clears the list and must not
    // start the cool-down.
    if (!isLogin || (!force && board.remainLeaderCoolTime > 0)) co_return 0;
    board.userInfoList.clear();
    if (ranks.empty()) co_return 0;
    board.remainLeaderCoolTime = LeaderLoadCoolTime;

    const ServerAnswer answer = co_await ServerApi::Leaderboard_Choose(lbIndex, ranks);
    if (answer.body.Exists()) {
        board.roundInfo.round = RoundOf(answer.body);
        board.userInfoList = ListedEntries(answer.body);
    }
    co_return answer.code;
}

Async<bool> NetworkManager::Write(BoardWrite write, int retryCount) {
    LeaderBoardInfo& board = leaderBoardInfoList.at(write.lbIndex);
    for (; isLogin && retryCount <= kMaxRetries; ++retryCount) {
        // While the round is still unknown (0), nothing is sent and the attempt counts as a closed
        // round, which leads to the read below.
        int code = ResultCode::kRoundClosed;
        if (board.roundInfo.round > 0) code = co_await write.Send(board.roundInfo.round);
        if (code > 0) {
            // Changed in place, so the same entry in the list shows the new values too. A claim
            // leaves the score alone, and a score leaves the rank.
            LeaderBoardUserInfo& own = *board.myUserInfo;
            if (write.rank) {
                own.rank = *write.rank;
            } else {
                own.score = write.score;
            }
            own.nick = NickName();
            own.nation = Nation();
            own.user_data = write.user_data;
        }
        // Only a closed round is worth another attempt; any other code ends the write.
        if (code != ResultCode::kRoundClosed) co_return code >= 0;

        // Fetches the new round's number. On a ladder, 1 to 100 is not the first page and so
        // passes the cool-down.
        co_await ReadRange(write.lbIndex, 1, kRanksReadForRound, false, true);
        // Without a round there is nothing to write to, and further attempts would only repeat the
        // read.
        if (board.roundInfo.round <= 0) break;
    }
    co_return false;
}

Async<bool> NetworkManager::WriteUserData(int lbIndex, std::string user_data) {
    const bool isSaved = co_await ServerApi::Leaderboard_Save_UserData(lbIndex, user_data);
    LeaderBoardInfo& board = leaderBoardInfoList.at(lbIndex);
    const int rank = board.myUserInfo->rank;
    // The rank may lie beyond the part of the list that was loaded. With rank 3 and at least three
    // entries, index 2 now shares the own entry, so later changes show in both.
    if (isSaved && rank >= 1 && rank <= std::ssize(board.userInfoList)) board.userInfoList[rank - 1] = board.myUserInfo;
    co_return isSaved;
}
