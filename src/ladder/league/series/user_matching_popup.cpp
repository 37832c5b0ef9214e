/*
 * Takes a series from the search for an opponent to its result window, one opening of the hub at a
 * time. `Setup` branches on `GameManager::MatchInfo`: without a record it seeks an opponent and
 * then creates one, and with a record it advances the round and replays the marks so far. While
 * the series is undecided, `Animate_Fight` raises the start button's click by itself; once it is
 * decided, `Animate_GameEnd` leaves that click to the player. `OnStartPressed` then loads a round
 * or opens the result. The record belongs to the game manager, so it lasts from one hub to the
 * next until `LoadLobby` drops it.
 */
#include "ladder/league/series/user_matching_popup.h"

#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "data/gstring.h"
#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "engine/tween/keyed_animation.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "ladder/league/entry/user_match_button.h"
#include "ladder/league/league_rules.h"
#include "ladder/league/lineup/user_match_popup.h"
#include "ladder/league/rooms/room_match.h"
#include "ladder/league/series/series_score.h"
#include "ladder/league/series/user_match_result_popup.h"
#include "ladder/league/series/user_matching_info_panel.h"
#include "ladder/pvp/ladder.h"
#include "online/network_manager.h"
#include "profile/user_info.h"
#include "ui/popups/popup_util.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(UserMatchingPopup);

namespace {

constexpr float kSearchSeconds = 600;
constexpr float kStartButtonLatestSeconds = 5;
constexpr float kMarkDelaySeconds = 0.75f;
constexpr float kFightDelaySeconds = 1;
constexpr float kFightSeconds = 1.5f;
constexpr float kEndSeconds = 1.5f;
// Longer series are played wholly by the AI.
constexpr int kHandPlayedRounds = 3;

void Play(std::string_view sound) { SoundManager::Instance().PlaySFX(sound); }

void ClaimOpponentsRank(const PvpInfo& opponent) {
    NetworkManager& network = NetworkManager::Instance();
    // At rank 1 there is nothing higher to claim, and taking the opponent's rank would be a step
    // down.
    if (network.leaderBoardInfoList[LeaderBoard::kThreeTeamLadder].myUserInfo->rank == 1) return;
    const std::string teams = GameManager::Instance().userInfo().GetPvpInfo_Str();
    network.Leaderboard_Replace(LeaderBoard::kThreeTeamLadder, opponent.rank, teams, 0);
}

// The line under the toast: the icons of energy and of the three tickets are numbered in the order of the types.
std::string CostLine(int type) {
    // The type is the round count, and the types lie two apart: `kEnergyType` gives icon 0,
    // `kEnergyType + 2` gives 1, and `kEnergyType + 6`, the last ticket, gives 3.
    return FormatText("\n<sprite name=UserMatchGoods/{0}> -1", (type - League::kEnergyType) / 2);
}

void LoadLobby() {
    GameManager& game = GameManager::Instance();
    // With the record gone, the next hub sets up a new series instead of going on with this one.
    game.MatchInfo = nullptr;
    game.matchRetryCount = 0;
    // One step keeps the old game type in `PrevInGameType` and clears the current one, so the
    // order of the two cannot be mixed up.
    game.PrevInGameType = std::exchange(game.PlayInGameType, eInGameType::Max);
    game.SceneLoad(eLoadingType::INGAME_TO_MAINLOBBY);
}

// Runs when the hub is long gone.
void ReturnToLobby() {
    GameManager::Instance().ShowInterstitial();
    // The lobby loads at once if the review popup answers false; otherwise that step is left to
    // the callback.
    if (!GameManager::Instance().ShowReviewPopup(LoadLobby)) LoadLobby();
}

}  // namespace

Ref<UserMatchingPopup> UserMatchingPopup::Show(int roundCount, std::optional<PvpInfo> opponent) {
    const Ref<UserMatchingPopup> hub = UIManager::Instance().Open<UserMatchingPopup>();
    // Both fields must be filled before `Setup`, which sizes the panels by `roundCount` and, on
    // the ladder, reads the opponent within the same call.
    hub->roundCount = roundCount;
    hub->otherPvpInfo = std::move(opponent);
    hub->Setup();
    return hub;
}

void UserMatchingPopup::Fields(FieldVisitor& field) {
    field("_myPanel", _myPanel);
    field("_otherPanel", _otherPanel);
    field("_waitingPanel", _waitingPanel);
    field("_btnCancel", _btnCancel);
    field("_btnStart", _btnStart);
    field("_roomMatch", _roomMatch);
    field("_vsScrollRect", _vsScrollRect);
    field("vsRayTarget", vsRayTarget);
    field("_vsList", _vsList);
    field("_tweenVsList", _tweenVsList);
    field("touchBlock", touchBlock);
    field("_sfxError", _sfxError);
    field("_sfxInGame", _sfxInGame);
    field("_sfxOther", _sfxOther);
    field("_sfxMatch", _sfxMatch);
    field("_sfxFight", _sfxFight);
    field("_sfxEntry", _sfxEntry);
    field("_sfxEnter", _sfxEnter);
}

void UserMatchingPopup::Setup() {
    GameManager& game = GameManager::Instance();
    UserInfo& profile = game.userInfo();
    // On the ladder `value()` throws if the profile has no snapshot, so the hub must not be opened
    // before the three teams are complete.
    _pvpInfo = Ladder::HasThreeTeams() ? profile.GetPvpInfo().value() : profile.GetUserMatchPvpInfo();
    // Both lists need at least `roundCount` entries, or `at` throws. The fight animations stay
    // hidden until `Animate_Fight` reaches their round.
    for (int round = 0; round < roundCount; ++round) {
        _vsList.at(round)->SetActive(true);
        _tweenVsList.at(round)->Owner().SetActive(false);
    }
    _btnStart->Owner().SetActive(false);
    vsRayTarget->SetActive(false);
    _btnCancel->onClick.Set(_roomMatch.Get(), &RoomMatch::CancelMatch);
    // Bound before the branch below, because the routines started there raise this very click to
    // go on.
    _btnStart->onClick.Set(this, &UserMatchingPopup::OnStartPressed);
    game.MatchInfo ? SetupAfterRound(*game.MatchInfo) : SetupNewSeries();
}

void UserMatchingPopup::SetupNewSeries() {
    ShowOpponent(false);
    _myPanel->Setup(roundCount, _pvpInfo, std::vector(roundCount, MatchInfo::kNotPlayed), true);
    Animate_Matching();
    // The ladder already has its opponent, so it skips the search and enters where a search would
    // have ended.
    Ladder::HasThreeTeams() ? OnDisconnected() : StartSearch();
}

void UserMatchingPopup::SetupAfterRound(MatchInfo& series) {
    ShowOpponent(true);
    _myPanel->Setup(roundCount, series.myPvpInfo, series.results, true);
    _otherPanel->Setup(roundCount, series.otherPvpInfo, series.results, false);
    // The record keeps the advanced round, while the animations get an index that still has a row.
    // In a series of three, 0 becomes 1 for both; after the last round 2 becomes 3 in the record,
    // and the rows are given 2.
    const int nextRound = std::min(++series.round, series.roundMax - 1);

    const SeriesScore score(series);
    if (!score.IsDecided()) {
        StartRoutine(Animate_GameResume(nextRound));
        return;
    }
    result = score.IsWon() ? MatchInfo::kWon : MatchInfo::kLost;
    // Sent before the closing animation, so the claim does not depend on the player going on to
    // the result window. A league win leaves the leaderboard alone.
    if (score.IsWon() && Ladder::HasThreeTeams()) ClaimOpponentsRank(series.otherPvpInfo);
    StartRoutine(Animate_GameEnd(nextRound));
    // `Animate_GameEnd` shows the button after 0.75 + 1.5 = 2.25 seconds. The timer is a second
    // way to it at 5 seconds, should the routine not get that far.
    startButtonTimer = After(Seconds(kStartButtonLatestSeconds), [this] { _btnStart->Owner().SetActive(true); });
}

void UserMatchingPopup::ShowOpponent(bool isKnown) {
    _otherPanel->Owner().SetActive(isKnown);
    _waitingPanel->SetActive(!isKnown);
}

void UserMatchingPopup::OnLateFrame() {
    // The sides follow the middle column once `Animate_GameEnd` has turned on `vsRayTarget`.
    // Before that the panels glide and focus by themselves, and copying the offset each frame
    // would undo their movement.
    if (!vsRayTarget->Active()) return;
    const float offset = _vsScrollRect->content->AnchoredPosition().y;
    _myPanel->SetScrollOffset(offset);
    _otherPanel->SetScrollOffset(offset);
}

void UserMatchingPopup::BackkeyAction() {
    // Back cancels a search, but does nothing once the record exists, so a running series cannot
    // be left this way.
    if (!GameManager::Instance().MatchInfo) _roomMatch->CancelMatch();
}

// ---- Finding the opponent

void UserMatchingPopup::StartSearch() {
    // The handler and the room's fields are in place before `StartMatch`, so that even a
    // disconnect right at the start finds them ready.
    _roomMatch->onDisconnected.Add(this, [this](DisconnectCause) { OnDisconnected(); });
    _roomMatch->MatchType = std::to_string(roundCount);
    _roomMatch->Grade = GameManager::Instance().userInfo().MatchRank();
    _roomMatch->myPvpInfo = _pvpInfo;
    Log::Debug("매치랭크: {}", NameOf(_roomMatch->Grade));
    _roomMatch->StartMatch();
    disconnectTimer = After(Seconds(kSearchSeconds), [this] { GiveUpSearch(); });
}

void UserMatchingPopup::GiveUpSearch() {
    // Goes through the cancel button's own handler, so running out of time ends the search just as
    // a press does.
    _btnCancel->onClick.Raise();
    League::Refuse("UI_MatchingFailed", _sfxError);
}

void UserMatchingPopup::OnDisconnected() {
    // Stopped first, since otherwise the search could still be given up in the middle of the
    // series.
    disconnectTimer.Stop();
    const bool isLeague = !Ladder::HasThreeTeams();
    // The ladder keeps the opponent that `Show` was given; reading the room there would overwrite
    // it.
    if (isLeague) otherPvpInfo = _roomMatch->otherPvpInfo;
    // Without an opponent the hub closes before a record is made or an entry is paid.
    if (!otherPvpInfo) return Close();

    const MatchInfo series{.myPvpInfo = _pvpInfo,
                           .otherPvpInfo = *otherPvpInfo,
                           .roundMax = roundCount,
                           .results = std::vector(roundCount, MatchInfo::kNotPlayed)};
    // From here on `Back` is ignored, and later hubs read both snapshots from this copy rather
    // than from the profile or the room.
    GameManager::Instance().MatchInfo = std::make_shared<MatchInfo>(series);
    ShowOpponent(true);
    _otherPanel->Setup(roundCount, series.otherPvpInfo, series.results, false);
    if (isLeague) PayEntry();
    StartRoutine(Animate_Enter_GuestAndGameStart());
}

void UserMatchingPopup::PayEntry() {
    UserInfo& profile = GameManager::Instance().userInfo();
    // Taken before the purchase to tell whether energy was really spent: 5 then 4 shows the cost
    // line, 5 then 5 leaves it out. Tickets show theirs without this test.
    const int energyBefore = profile.userMatch3vs3Energy;
    // Relies on the lineup window still being open beneath the hub, as its button carries out the
    // purchase.
    UIManager::Instance().GetOpened<UserMatchPopup>()->userMatchButton->Purchase(false);
    const bool isCostShown = roundCount != League::kEnergyType || profile.userMatch3vs3Energy != energyBefore;
    // Saved at once, so that the payment is kept before the first round loads another scene.
    GameManager::Instance().Save();
    const std::string message = GString::Get("UI_MatchingOwner") + (isCostShown ? CostLine(roundCount) : "");
    PopupUtil::CreateToastPopup(message, PopupUtil::kToastSeconds, true);
}

// ---- Going on

void UserMatchingPopup::OnStartPressed() {
    // Needs the record, which exists by the time a routine raises the click or shows the button.
    const MatchInfo& series = *GameManager::Instance().MatchInfo;
    SeriesScore(series).IsDecided() ? OpenResult() : StartRound(series.round);
}

void UserMatchingPopup::StartRound(int round) {
    // The record's round can reach `roundCount` after the last round, and there is no stage with
    // that index.
    if (round >= roundCount) return;
    GameManager& game = GameManager::Instance();
    // A retry begins where the lost series ended.
    const bool isInLobby = round == 0 && game.matchRetryCount <= 0;
    Play(_sfxInGame);
    if (roundCount != kHandPlayedRounds) game.isAIMode = true;
    game.SceneLoad(
        isInLobby ? eLoadingType::MAINLOBBY_TO_INGAME : eLoadingType::INGAME_TO_INGAME,
        {.gameType = Ladder::HasThreeTeams() ? eInGameType::PVP3 : eInGameType::USERMATCH, .stageIdx = round});
}

void UserMatchingPopup::OpenResult() {
    UIManager::Instance().Open<UserMatchResultPopup>()->Setup(*GameManager::Instance().MatchInfo, ReturnToLobby);
    // Stopped before the button is hidden, or the timer could bring it back.
    startButtonTimer.Stop();
    _btnStart->Owner().SetActive(false);
    Close();
}

// ---- Animations

void UserMatchingPopup::Animate_Matching() { _myPanel->TweenEnter(); }

Routine UserMatchingPopup::Animate_Enter_GuestAndGameStart() {
    Play(_sfxOther);
    _otherPanel->TweenEnter();
    // Waits while the guest's rows fly in, timed by the player's panel, which has as many rows.
    co_await Seconds(_myPanel->EnterSeconds());
    Play(_sfxMatch);
    _vsScrollRect->SetProgress(0);
    co_await Animate_Fight(0);
}

// The next round starts without a press, 0.75 + 1 + 1.5 = 3.25 seconds after the hub opens.
Routine UserMatchingPopup::Animate_GameResume(int nextRound) {
    co_await Animate_LastResult(nextRound);
    co_await Animate_Fight(nextRound);
}

Routine UserMatchingPopup::Animate_GameEnd(int nextRound) {
    co_await Animate_LastResult(nextRound);
    co_await Seconds(kEndSeconds);
    // The player takes over here: touches get through, the button waits for a press, and the
    // middle column begins to lead the sides.
    touchBlock->SetActive(false);
    _btnStart->Owner().SetActive(true);
    vsRayTarget->SetActive(true);
}

Routine UserMatchingPopup::Animate_LastResult(int nextRound) {
    _vsScrollRect->SetProgress(0);
    for (const Ref<UserMatchingInfoPanel>& side : {_myPanel, _otherPanel}) {
        side->TweenEnter_Force();
        // `OnLateFrame` does not link the columns yet, so the middle one is set by hand to the
        // offset that the side has just moved by.
        _vsScrollRect->content->SetAnchoredPosition({0, side->FocusScroll(nextRound)});
        side->TweenFightResult_Force();
    }
    // Earlier rounds are marked already; the pause sets the mark of the latest round apart from
    // them.
    co_await Seconds(kMarkDelaySeconds);
    Play(_sfxEntry);
    Play(_sfxEnter);
    _myPanel->TweenFightResult();
    _otherPanel->TweenFightResult();
}

Routine UserMatchingPopup::Animate_Fight(int round) {
    co_await Seconds(kFightDelaySeconds);
    _myPanel->TweenFight(round);
    _otherPanel->TweenFight(round);
    _tweenVsList.at(round)->Owner().SetActive(true);
    _tweenVsList.at(round)->Restart();
    Play(_sfxFight);
    co_await Seconds(kFightSeconds);
    // Raised in code, so it works while the button itself is hidden, and ends in `StartRound` with
    // the record's round.
    _btnStart->onClick.Raise();
}
