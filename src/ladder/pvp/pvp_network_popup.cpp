/*
 * Waits for a quiet moment in the lobby, asks the server for the player's rank and slides in one
 * of three banners. WatchForNotice polls every frame, while `isPvpNotice` keeps a second check
 * from starting beside a running one. CheckRank compares the answer with the `pvpRank` remembered
 * in the profile and chooses between taker, pursuer and invitation. SlideIn sets the notice time
 * back to 0, and PvpClose clears the flag once the banner has left.
 */
#include "ladder/pvp/pvp_network_popup.h"

#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "data/data_manager_qd.h"
#include "engine/core/random.h"
#include "engine/tween/keyed_animation.h"
#include "engine/widgets/button.h"
#include "ladder/flag_sprite.h"
#include "ladder/pvp/ladder.h"
#include "lobby/competition/challenge_rank_popup.h"
#include "lobby/main/main_lobby_ui.h"
#include "online/network_manager.h"
#include "online/protocol/server_api.h"
#include "profile/user_info.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(PvpNetworkPopup);

namespace {

// Not the same as `Ladder::kUnranked`, which is 1001 and is remembered for a player who had a rank
// and dropped off the board.
constexpr int kNeverSeen = 0;
constexpr int kDummyRanksDrawn = 500;

UserInfo& Profile() { return GameManager::Instance().userInfo(); }

void RememberRank(int rank) {
    // `exchange` stores the new rank and yields the old one, so the profile is saved only when the
    // rank has changed.
    if (std::exchange(Profile().pvpRank, rank) != rank) GameManager::Instance().Save();
}

// A refused request, as against an answer that cannot be read.
class FailedRequest : public RequestError {
public:
    using RequestError::RequestError;
};

// Turns a code below success into its own exception type, which lets AsyncPvpNotice tell a refusal
// from an unreadable answer.
void RequireSuccess(int code) {
    if (code < ResultCode::kSuccess) throw FailedRequest("the server answered {}", code);
}

// Nothing for a player who is not on the board.
Async<std::optional<int>> FetchOwnRank() {
    // The second request needs the round from this answer, so the two cannot run side by side.
    const ServerApi::RoundAnswer info = co_await ServerApi::Leaderboard_Info(PvpNetworkPopup::lbIndex);
    RequireSuccess(info.code);
    const ServerAnswer answer = co_await ServerApi::Leaderboard_Get(PvpNetworkPopup::lbIndex, info.round);
    RequireSuccess(answer.code);
    const ServerValue own = answer.body["rank_info"];
    // A `rank_info` without members means no place on the board; CheckRank turns the empty result
    // into `Ladder::kUnranked`.
    co_return own.HasMembers() ? std::optional(own["rank"].Int()) : std::nullopt;
}

// The list is taken by value, so the coroutine keeps its own copy while it waits.
Async<std::vector<LeaderBoardUserInfo>> FetchEntries(std::vector<int> ranks) {
    const ServerAnswer answer = co_await ServerApi::Leaderboard_Choose(PvpNetworkPopup::lbIndex, ranks);
    RequireSuccess(answer.code);
    std::vector<LeaderBoardUserInfo> entries;
    for (const ServerValue& element : answer.body["rank_data"]["rank_list"].Elements()) {
        // Entries that cannot be parsed are dropped, so the result may be shorter than the list of
        // ranks, or empty.
        if (const auto entry = NetworkManager::ParseLeaderInfo(element)) entries.push_back(*entry);
    }
    co_return entries;
}

LeaderBoardUserInfo DummyEntry(int rank) {
    // An entry that holds nothing but a rank is asked for its team, whose name and nation then
    // fill the returned entry.
    const PvpInfo team = LeaderBoardUserInfo{.rank = rank}.GetPvpInfo();
    return {.rank = rank, .nick = team.name, .nation = team.nation};
}

// Yields an entry in every case: no entries lead to a dummy at a random rank, and a picked entry
// without a nick to a dummy at that entry's rank.
LeaderBoardUserInfo PickPursuer(const std::vector<LeaderBoardUserInfo>& entries) {
    if (entries.empty()) return DummyEntry(SharedRandom().Range(0, kDummyRanksDrawn));
    const LeaderBoardUserInfo& picked = SharedRandom().Pick(entries);
    return picked.nick.empty() ? DummyEntry(picked.rank) : picked;
}

}  // namespace

void PvpNetworkPopup::Fields(FieldVisitor& field) {
    field("real", real);
    field("imgNationReal", imgNationReal);
    field("lblNameReal", lblNameReal);
    field("lblRankReal", lblRankReal);
    field("lblRankDown", lblRankDown);
    field("rankOut", rankOut);
    field("fake", fake);
    field("imgNationFake", imgNationFake);
    field("lblNameFake", lblNameFake);
    field("lblRankFake", lblRankFake);
    field("enter", enter);
    field("btnThis", btnThis);
    field("btnNoticeWin", btnNoticeWin);
    field("btnNoticeLose", btnNoticeLose);
    field("btnNoticeEnter", btnNoticeEnter);
    field("touchBlock", touchBlock);
    field("tweenOn", tweenOn);
    field("tweenOff", tweenOff);
}

void PvpNetworkPopup::Init() {
    btnThis->onClick.Add(this, &PvpNetworkPopup::PvpClose);
    for (Button* button : {btnNoticeWin, btnNoticeLose, btnNoticeEnter}) {
        button->onClick.Add(this, [this] {
            PvpClose();
            UIManager::Instance().Open<ChallengeRankPopup>();
        });
    }
}

void PvpNetworkPopup::OnOpen() { StartRoutine(WatchForNotice()); }

// The banner is the newest window while nothing else is open, so the lobby's back key arrives here.
void PvpNetworkPopup::BackkeyAction() {
    if (const auto lobby = UIManager::Instance().GetOpened<MainLobbyUI>()) lobby->BackkeyAction();
}

// Toasts and windows that are fading out count as company.
bool PvpNetworkPopup::IsAlone() const { return Owner().Parent()->ChildCount() == 1; }

Routine PvpNetworkPopup::WatchForNotice() {
    const GameManager& game = GameManager::Instance();
    for (;;) {
        // The notice time is not reset here but in SlideIn, so a check that ends without a banner
        // can be repeated as soon as the flag is clear.
        if (game.pvpNoticeTime >= game.pvpNoticeCycle && IsAlone()) PvpNotice();
        co_await NextFrame();
    }
}

void PvpNetworkPopup::PvpNotice() {
    if (!NetworkManager::Instance().isLogin || isPvpNotice || !Ladder::IsOpen(Profile())) return;
    // Raised before the task starts, because WatchForNotice calls again on the next frame, while
    // the answer may still be on its way.
    isPvpNotice = true;
    StartTask(AsyncPvpNotice());
}

Routine PvpNetworkPopup::AsyncPvpNotice() {
    try {
        // FailedRequest has to be caught ahead of its base class RequestError, whose handler would
        // otherwise take both.
        co_await CheckRank();
    } catch (const FailedRequest& error) {
        // The next frame tries again, so a lost server would fill the log with warnings.
        Log::Debug("No ladder notice: {}", error.what());
        isPvpNotice = false;
    } catch (const RequestError& error) {
        // The flag stays set: this banner makes no further check.
        Log::Warning("No ladder notice from this banner: {}", error.what());
    }
}

Routine PvpNetworkPopup::CheckRank() {
    const std::optional<int> ownRank = co_await FetchOwnRank();
    const int realRank = ownRank.value_or(Ladder::kUnranked);
    // When the player has no rank, PvpEnter stores nothing, so `pvpRank` stays 0 and a later check
    // comes through here again.
    if (Profile().pvpRank == kNeverSeen) {
        // A first rank is only noted, and this banner then stays quiet.
        ownRank ? RememberRank(realRank) : PvpEnter();
        co_return;
    }
    // A larger number is a worse rank: going from 40 to 43, or to 1001 for unranked, counts as a
    // loss. If no taker is found, the check goes on below.
    if (Profile().pvpRank < realRank) {
        const bool hasTaker = co_await ReportTaker(realRank);
        if (hasTaker) co_return;
    }
    // Must come after ReportTaker, which reads the lost rank from the profile.
    RememberRank(realRank);
    if (realRank == Ladder::kUnranked) co_return PvpEnter();
    co_await ReportPursuer(realRank);
}

Async<bool> PvpNetworkPopup::ReportTaker(int realRank) {
    const int lostRank = Profile().pvpRank;
    const std::vector<int> ranks{lostRank, lostRank};
    const std::vector<LeaderBoardUserInfo> entries = co_await FetchEntries(ranks);
    if (entries.empty()) co_return false;

    const LeaderBoardUserInfo& taker = entries.front();
    Log::Debug("Ladder notice at rank {}: taken by {} {}", realRank, taker.nation, taker.nick);
    // Another window may have opened during the request. The flag is then released without a
    // banner, and the notice time stays as it was.
    if (IsAlone()) {
        PvpReal(lostRank, realRank, taker.nick, taker.nation);
    } else {
        isPvpNotice = false;
    }
    // Noted whether or not the banner was shown, so the same loss is not looked up again.
    RememberRank(realRank);
    co_return true;
}

Routine PvpNetworkPopup::ReportPursuer(int realRank) {
    // The four places right behind the player: rank 7 asks for 8 to 11.
    const std::vector<int> ranks{realRank + 1, realRank + 2, realRank + 3, realRank + 4};
    const std::vector<LeaderBoardUserInfo> entries = co_await FetchEntries(ranks);
    const LeaderBoardUserInfo pursuer = PickPursuer(entries);
    Log::Debug("Ladder notice at rank {}: pursued by {} {}", realRank, pursuer.nation, pursuer.nick);
    // Checked again because the wait for the server leaves time for a window to open.
    if (IsAlone()) {
        PvpFake(realRank, pursuer.nick, pursuer.nation);
    } else {
        isPvpNotice = false;
    }
}

void PvpNetworkPopup::PvpReal(int oldRank, int myRank, const std::string& otherName, const std::string& otherNation) {
    // At rank 1001 both rank labels give way to `rankOut`. Otherwise a fall from 40 to 43 shows 43
    // and a drop of 3.
    const bool isRanked = myRank <= Ladder::kLastRank;
    imgNationReal->SetSprite(FlagSprite(otherNation));
    lblNameReal->SetText(otherName);
    lblRankReal->SetText(std::to_string(myRank));
    lblRankDown->SetText(std::to_string(myRank - oldRank));
    lblRankReal->Owner().SetActive(isRanked);
    lblRankDown->Owner().SetActive(isRanked);
    rankOut->SetActive(!isRanked);
    SlideIn(*real);
}

void PvpNetworkPopup::PvpFake(int rank, const std::string& otherName, const std::string& otherNation) {
    imgNationFake->SetSprite(FlagSprite(otherNation));
    lblNameFake->SetText(otherName);
    // This is the player's own rank; of the pursuer only name and nation are shown.
    lblRankFake->SetText(std::to_string(rank));
    SlideIn(*fake);
}

void PvpNetworkPopup::PvpEnter() { SlideIn(*enter); }

void PvpNetworkPopup::SlideIn(Object& group) {
    if (!Owner().ActiveInScene()) return;
    GameManager::Instance().pvpNoticeTime = 0;
    SoundManager::Instance().PlaySFX("PvpNotice");
    touchBlock->SetActive(true);
    btnThis->Owner().SetActive(true);
    EnableNoticeButtons(true);
    group.SetActive(true);
    tweenOn->Restart();
    // `touchBlock` stays active for as long as `tweenOn` plays.
    After(Seconds(tweenOn->Duration()), [this] { touchBlock->SetActive(false); });
}

void PvpNetworkPopup::PvpClose() {
    tweenOn->Pause();
    tweenOff->Restart();
    btnThis->Owner().SetActive(false);
    EnableNoticeButtons(false);
    // The group stays visible until `tweenOff` has played. Clearing the flag only then keeps a new
    // check from starting during the slide out. All three groups are hidden because the shown one
    // is not recorded.
    After(Seconds(tweenOff->Duration()), [this] {
        isPvpNotice = false;
        for (Object* group : {real, fake, enter}) group->SetActive(false);
    });
}

void PvpNetworkPopup::EnableNoticeButtons(bool isEnabled) {
    for (Button* button : {btnNoticeWin, btnNoticeLose, btnNoticeEnter}) button->SetEnabled(isEnabled);
}
