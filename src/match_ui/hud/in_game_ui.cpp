/*
 * Wires the match HUD to the mode being played and, frame by frame, lets the guide mode slow time.
 * `Setup` branches on the mode: the automatic tutorial gets no score panel, menu or help, while
 * other modes get their listeners and the stored guide setting. The guide flag lives on the game
 * object, where `SetGuideMode` writes it and `UpdateGuide` reads it. `OnFrame` leaves the time
 * scale alone while the menu is open or a skill is being staged.
 */
#include "match_ui/hud/in_game_ui.h"

#include "app/game_manager.h"
#include "app/time.h"
#include "data/tables/stage_rows.h"
#include "engine/render/alpha_group.h"
#include "ladder/league/series/user_match_result_popup.h"
#include "ladder/league/series/user_matching_popup.h"
#include "lobby/info/how_to_play_popup.h"
#include "match/ball/ball.h"
#include "match/ball/trajectory.h"
#include "match/game_3vs3.h"
#include "match/player/human.h"
#include "match/player/human_collider_controller.h"
#include "match/skill/human_skill.h"
#include "match/view/ball_y_mover.h"
#include "match/view/human_y_mover.h"
#include "match_ui/controls/in_game_ui_controller.h"
#include "match_ui/hud/in_game_ui_game_info.h"
#include "match_ui/hud/in_game_ui_notifier.h"
#include "match_ui/pause/in_game_menu_popup.h"
#include "profile/user_info.h"
#include "ui/windows/ui_manager.h"

namespace InGame {

REGISTER_COMPONENT(InGameUI);

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr int kLastStageWithTutorials = 9;
// Once one of these plays, the jump no longer counts as ready to strike, so the slow motion ends.
constexpr ActionSet kJumpAttacks{eHumanAction::JUMP_SPIKE_ATK, eHumanAction::JUMP_PAINT_ATK, eHumanAction::JUMP_TOSS};

bool IsPlaying(eInGameType type) { return GameManager::Instance().PlayInGameType == type; }
bool IsTutorial() { return IsPlaying(eInGameType::TUTORIAL_AUTO); }

// `player` comes first and `PlayerAuto` stands in for it; null when the mode has neither, which
// hides the guide button.
const Human* UsersPlayer(const GameTemplate& mode) { return mode.player ? mode.player : mode.PlayerAuto; }

bool IsStagingSkill(const GameTemplate::Team& team) {
    return std::any_of(team.begin(), team.end(),
                       [](const Ref<Human>& human) { return human->skill && human->skill->isPlaying; });
}

bool IsReadyToStrike(const Human& human) {
    return human.IsPlaying(eHumanAction::JUMP) && !human.playingActionDic.ContainsAny(kJumpAttacks);
}

// With the lanes of both counted in, as of the last step: the ball's picture is also placed where it is drawn
// between steps, which a run that nobody watches leaves out.
float DistanceToStrike(const Human& human, const Ball& ball) {
    const Object& spikeCollider = human.colliderController->spikeCollider->Owner();
    // With a `yMover`, the collider's local offset is added to the mover's position as it is,
    // without any rotation or scale of its parents.
    const Vec2 hand =
        human.yMover ? human.yMover->Owner().Position() + spikeCollider.LocalPosition() : spikeCollider.Position();
    return Length(hand - VisualPosition(ball));
}

void StartTutorial(int controlMode, eInGameType tutorial) {
    GameManager& manager = GameManager::Instance();
    // A second press during the load would otherwise ask for another one.
    if (manager.IsLoading()) return;
    manager.localInfo.SetControll(controlMode);
    manager.SceneLoad(eLoadingType::INGAME_TO_INGAME, {tutorial});
}

bool IsBetweenRounds() {
    return UIManager::Instance().GetOpened<UserMatchingPopup>() ||
           UIManager::Instance().GetOpened<UserMatchResultPopup>();
}

}  // namespace

void InGameUI::Fields(FieldVisitor& field) {
    field("canvasGroup", canvasGroup);
    field("GameInfo", GameInfo);
    field("Controller", Controller);
    field("Notifier", Notifier);
    field("Btn_Menu", Btn_Menu);
    field("Btn_HowToPlay", Btn_HowToPlay);
    field("Btn_Tutorial_Manual", Btn_Tutorial_Manual);
    field("Btn_Tutorial_Auto", Btn_Tutorial_Auto);
    field("btnGuideMode", btnGuideMode);
    field("imgGuideModeOn", imgGuideModeOn);
    field("imgGuideModeOff", imgGuideModeOff);
    field("slowRadius", slowRadius);
    field("timeStop", timeStop);
    field("guideScales", guideScales);
}

void InGameUI::Setup() {
    // The panel isn't set up for the tutorial, which is why `Refresh` leaves it out as well.
    if (IsTutorial()) {
        GameInfo->Owner().SetActive(false);
    } else {
        GameInfo->Setup();
    }
    Setup_Controller();
    Setup_Buttons();
}

void InGameUI::Setup_Controller() { Controller->Setup(); }

void InGameUI::Refresh() {
    if (!IsTutorial()) GameInfo->Refresh();
}

Ref<Label> InGameUI::GetScoreText() const { return GameInfo->GetScoreText(); }

void InGameUI::Show() {
    FadeTo(1);
    UIManager::Instance().SetTouchBlock(false);
}

void InGameUI::Hide() {
    FadeTo(0);
    UIManager::Instance().SetTouchBlock(true);
}

// In real time: a hint may stop the game while it waits for a button, which takes no press until the fade is over.
void InGameUI::FadeTo(float alpha) {
    // Two fades at once would pull the same alpha in opposite directions when `Show` follows
    // `Hide` closely.
    fade.Kill();
    fade = Tween::Fade(*canvasGroup, alpha, kFadeSeconds).Unscaled();
}

void InGameUI::Setup_Buttons() {
    if (IsTutorial()) {
        Btn_Menu->Owner().SetActive(false);
        Btn_HowToPlay->Owner().SetActive(false);
        return;
    }
    GameManager& manager = GameManager::Instance();
    btnGuideMode->Owner().SetActive(UsersPlayer(*manager.game()) != nullptr);
    // Applied even when the button is hidden, so the game starts with the saved choice.
    SetGuideMode(manager.localInfo.isGuideMode());
    btnGuideMode->onClick.Add(this, [this, &manager] {
        // `SetGuideMode` changes the game's flag but doesn't save it; the next line stores the new
        // value from there, so the two agree.
        SetGuideMode(!manager.game()->isGuideMode);
        manager.localInfo.SetIsGuideMode(manager.game()->isGuideMode);
    });

    Btn_Menu->onClick.Add(this, InGameMenuPopup::Toggle);
    Btn_Menu->Owner().SetActive(!IsPlaying(eInGameType::USERMATCH));
    Btn_HowToPlay->onClick.Add(this, [&manager] {
        if (!manager.CurLoadingScene) HowToPlayPopup::Open();
    });
    Setup_TutorialButtons();
}

void InGameUI::Setup_TutorialButtons() {
    const GameManager& manager = GameManager::Instance();
    // Stage index 9 still offers the tutorials and 10 doesn't.
    const bool isBeginner = IsPlaying(eInGameType::STAGE) && manager.PlayStageIdx <= kLastStageWithTutorials &&
                            !manager.localInfo.isManualModeClear();
    Btn_Tutorial_Manual->Owner().SetActive(isBeginner);
    Btn_Tutorial_Auto->Owner().SetActive(isBeginner);
    Btn_Tutorial_Manual->onClick.Add(this, [] { StartTutorial(LocalInfo::kControllManual, eInGameType::TUTORIAL); });
    Btn_Tutorial_Auto->onClick.Add(this, [] { StartTutorial(LocalInfo::kControllAuto, eInGameType::TUTORIAL_AUTO); });
}

void InGameUI::SetGuideMode(bool isOn) {
    GameManager::Instance().game()->isGuideMode = isOn;
    imgGuideModeOn->Owner().SetActive(isOn);
    imgGuideModeOff->Owner().SetActive(!isOn);
    btnGuideMode->image = isOn ? imgGuideModeOn : imgGuideModeOff;
}

void InGameUI::BackkeyAction() {
    // `PVP3` has a menu button outside the popups between rounds, yet the back key does nothing
    // there.
    if (IsTutorial() || IsPlaying(eInGameType::USERMATCH) || IsPlaying(eInGameType::PVP3)) return;
    InGameMenuPopup::Toggle();
}

void InGameUI::OnFrame() {
    GameManager& manager = GameManager::Instance();
    if (manager.IsLoading()) return;
    const bool isLive = !IsTutorial() && !UIManager::Instance().GetOpened<InGameMenuPopup>();
    Btn_HowToPlay->Owner().SetActive(isLive);

    const Game_3vs3* game = manager.game_3vs3();
    if (isLive && game) {
        // A staged skill keeps whatever time scale is set; this return also skips the update of
        // the menu button below.
        if (IsStagingSkill(game->leftTeam) || IsStagingSkill(game->rightTeam)) return;
        UpdateGuide(*game);
    }
    if (manager.PlayInGameType == eInGameType::PVP3) Btn_Menu->Owner().SetActive(!IsBetweenRounds());
}

void InGameUI::UpdateGuide(const Game_3vs3& game) {
    const Human* human = UsersPlayer(game);
    const bool isAiming =
        game.isGuideMode && human && Ball::IsLive(game.ball().Owner()) && game.trajectory().aim->Active();
    // `isAiming` comes first because it vouches for `human`, which the two calls after it
    // dereference.
    const bool isSlow = isAiming && IsReadyToStrike(*human) && DistanceToStrike(*human, game.ball()) <= slowRadius;

    timeStop->SetActive(isSlow);
    // There are three outcomes: slowed, back to default, or untouched. The last comes when there
    // is no aiming and `isStrikeWin` is set, so a scale set elsewhere for that moment isn't
    // overwritten.
    if (isSlow) {
        Time::SetTimeScale(GuideScale());
    } else if (isAiming || !game.isStrikeWin) {
        Time::SetTimeScale(eTimeScaleType::Default);
    }
}

float InGameUI::GuideScale() const {
    const int stage = GameManager::Instance().userInfo().GetNowStageData().idx;
    // Stages past the list use its last entry: with three scales, stage 1 takes entry 1 and stage
    // 7 takes entry 2. The list must not be empty, because `size() - 1` would wrap to a huge
    // number and `at` would throw.
    return guideScales.at(std::min<size_t>(stage, guideScales.size() - 1));
}

}  // namespace InGame
