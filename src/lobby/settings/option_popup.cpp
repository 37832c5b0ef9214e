/*
 * Runs the settings as three areas of one window, of which one is visible at a time. Init binds
 * the handlers once; those that change a setting or the area then call OnRefresh, which redraws
 * from the device settings and the login state. The routines that need only the network manager
 * run on it, while saving runs on this window because it ends by redrawing it.
 */
#include "lobby/settings/option_popup.h"

#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "app/version.h"
#include "data/data_manager_qd.h"
#include "data/gstring.h"
#include "engine/core/log.h"
#include "engine/widgets/toggle.h"
#include "lobby/account/help_page.h"
#include "lobby/account/leave_popup.h"
#include "lobby/account/login_popup.h"
#include "lobby/info/how_to_play_popup.h"
#include "lobby/settings/data_sync.h"
#include "online/network_manager.h"
#include "services/consent/consent_manager.h"
#include "services/promotion/more_manager.h"
#include "services/support/support_tools.h"
#include "ui/popups/popup_util.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(OptionPopup);

namespace {

constexpr const char* kToggleSound = "toggle_0";
constexpr const char* kShareTitle = "Pelmora";
constexpr float kAccountBoxWidth = 530;
constexpr float kAccountRowHeight = 88;
constexpr float kAccountBoxMargin = 90;

LocalInfo& DeviceSettings() { return GameManager::Instance().localInfo; }

void ReplayTutorial() {
    const int mode = DeviceSettings().controll();
    // The AI mode has no tutorial. The button is hidden in that mode, and this check holds even if
    // the function is reached another way.
    if (mode == LocalInfo::kControllAi) return;
    // Manual control gets its own tutorial; whatever mode is left gets the automatic one.
    const eInGameType tutorial =
        mode == LocalInfo::kControllManual ? eInGameType::TUTORIAL : eInGameType::TUTORIAL_AUTO;
    GameManager::Instance().SceneLoad(eLoadingType::MAINLOBBY_TO_INGAME, {tutorial});
}

void ChooseLanguage(Language language) {
    // Picking the language already in use skips the redraw of every window.
    if (language == GString::GameLanguage()) return;
    GString::SetGameLanguage(language);
    UIManager::Instance().Refresh();
}

Routine FetchRewards() {
    const bool isShown = co_await NetworkManager::Instance().LoadRewardInfoFromServer();
    // Only the failure is announced here; on true there is nothing left to tell the player.
    if (!isShown) PopupUtil::Toast("UI_GetReward_Fail");
}

void ShowConsentForm() {
    ConsentManager::Instance().Show(
        [](bool succeeded) { Log::Debug("Consent form: {}", succeeded ? "success" : "failure"); });
}

}  // namespace

void OptionPopup::ControlMode::Fields(FieldVisitor& field) {
    field("tab", tab);
    field("mark", mark);
    field("badge", badge);
    field("activeImage", activeImage);
}

void OptionPopup::Fields(FieldVisitor& field) {
    field("pnlBasic", pnlBasic);
    field("pnlLanguage", pnlLanguage);
    field("pnlEtc", pnlEtc);
    field("lblVersion", lblVersion);
    field("btnClose", btnClose);
    field("btnSound", btnSound);
    field("pnlSoundOn", pnlSoundOn);
    field("pnlSoundOff", pnlSoundOff);
    field("controlModes", controlModes);
    field("btnTutorial", btnTutorial);
    field("imgTutorialOff", imgTutorialOff);
    field("btnMoreGame", btnMoreGame);
    field("btnShare", btnShare);
    field("btnReview", btnReview);
    field("btnLanguage", btnLanguage);
    field("btnAccount", btnAccount);
    field("btnHowToPlay", btnHowToPlay);
    field("btnSocial", btnSocial);
    field("btnLanguageClose", btnLanguageClose);
    field("tabLanguageList", tabLanguageList);
    field("accountBox", accountBox);
    field("lblUUID", lblUUID);
    field("btnEtcClose", btnEtcClose);
    field("btnUUID", btnUUID);
    field("btnHelp", btnHelp);
    field("btnSave", btnSave);
    field("btnDataSync", btnDataSync);
    field("btnLogout", btnLogout);
    field("btnLeave", btnLeave);
    field("btnConsent", btnConsent);
}

void OptionPopup::Init() {
    // All three close buttons act like the back key: from the language or account area they return
    // to the basic one, and from there they close the window.
    for (Button* close : {btnClose, btnLanguageClose, btnEtcClose})
        close->onClick.Add(this, &OptionPopup::BackkeyAction);
    BindBasicArea();
    BindLanguageArea();
    BindAccountArea();
    // Must follow BindAccountArea, which may hide the consent button and so change how many
    // buttons are counted.
    SizeAccountBox();
    OnRefresh();
}

void OptionPopup::BindBasicArea() {
    btnSound->onClick.Add(this, &OptionPopup::ToggleSound);
    for (int mode = 0; mode < std::ssize(controlModes); ++mode) {
        // The index is copied for each tab and is also the value stored as the control mode, so
        // the order of the list must match those values.
        controlModes[mode].tab->onClick.Add(this, [this, mode] { ChooseControlMode(mode); });
    }
    btnMoreGame->onClick.Add(this, [] { MoreManager::Instance().ShowMoreGamesFromLobby(); });
    btnShare->onClick.Add(this, [] { SupportTools::Share(kShareTitle, GameManager::Instance().packageName); });
    btnReview->onClick.Add(this, [] { MoreManager::Instance().OpenMoregameUrl(GameManager::Instance().packageName); });
    btnLanguage->onClick.Add(this, [this] { ShowArea(Area::Language); });
    btnAccount->onClick.Add(this, &OptionPopup::OpenAccount);
    btnHowToPlay->onClick.Add(this, [] { UIManager::Instance().Open<HowToPlayPopup>(); });
    btnTutorial->onClick.Add(this, ReplayTutorial);
    btnSocial->onClick.Add(this, SupportTools::OpenSocialPage);
    btnSocial->Owner().SetActive(false);
}

void OptionPopup::BindLanguageArea() {
    for (int i = 0; i < std::ssize(tabLanguageList); ++i) {
        // The tab's index serves as the language's number and as its row in the table, so all
        // three must keep the same order.
        const auto language = static_cast<Language>(i);
        Toggle& toggle = *tabLanguageList[i];
        toggle.label->SetText(DataManagerQD::GetTable<LanguageData>().At(i).Name);
        // Set before the handler is added, and silently, so that opening the window does not count
        // as a choice.
        if (language == GString::GameLanguage()) toggle.SetOnSilently(true);
        toggle.onChange.Add(this, [language](bool isOn) {
            // A toggle also reports being switched off, which happens to the old language's tab
            // when another is chosen; only the one switched on may set the language.
            if (isOn) ChooseLanguage(language);
        });
    }
}

// What a request ends in is shown even when this window has closed by then.
void OptionPopup::BindAccountArea() {
    btnUUID->onClick.Add(this, [] { NetworkManager::Instance().StartRoutine(FetchRewards()); });
    btnHelp->onClick.Add(this, OpenHelpPage);
    // Runs on this window, unlike the two routines started on the network manager, since it uses
    // the window after the wait.
    btnSave->onClick.Add(this, [this] { StartRoutine(SaveToServer()); });
    btnDataSync->onClick.Add(this, [] { NetworkManager::Instance().StartRoutine(SyncFromServer()); });
    btnLogout->onClick.Add(this, [] { NetworkManager::Instance().Logout(); });
    btnLeave->onClick.Add(this, [] { UIManager::Instance().Open<LeavePopup>(); });
    btnConsent->onClick.Add(this, ShowConsentForm);
    // The consent button is offered only where the consent manager reports the EU.
    btnConsent->Owner().SetActive(ConsentManager::Instance().isEU);
}

void OptionPopup::SizeAccountBox() {
    int shown = 0;
    // Counts the visible buttons among the siblings of btnUUID, itself included; each active one
    // adds 1.
    for (const auto& button : btnUUID->Owner().Parent()->Children()) shown += button->Active();
    // Two buttons to a row, rounded up: 7 visible need 4 rows, so the box is 4 * 88 + 90 = 442
    // high.
    const int rows = (shown + 1) / 2;
    accountBox->SetSize({kAccountBoxWidth, rows * kAccountRowHeight + kAccountBoxMargin});
}

void OptionPopup::OnRefresh() {
    const NetworkManager& network = NetworkManager::Instance();
    // The account area needs a login. If the player is logged out while it is chosen, the basic
    // area is drawn in its place.
    const Area shown = areaIdx == Area::Account && !network.isLogin ? Area::Basic : areaIdx;
    pnlBasic->SetActive(shown == Area::Basic);
    pnlLanguage->SetActive(shown == Area::Language);
    pnlEtc->SetActive(shown == Area::Account);

    if (shown == Area::Basic) RefreshBasicArea();
    if (shown == Area::Account) lblUUID->SetText(network.UUID());
}

void OptionPopup::RefreshBasicArea() {
    const LocalInfo& settings = DeviceSettings();
    lblVersion->SetText(kAppVersion);
    pnlSoundOn->SetActive(settings.isSound());
    pnlSoundOff->SetActive(!settings.isSound());

    for (int mode = 0; mode < std::ssize(controlModes); ++mode) {
        const ControlMode& widgets = controlModes[mode];
        const bool isCurrent = mode == settings.controll();
        // The current mode's tab cannot be pressed, so choosing a mode is always a change.
        widgets.tab->SetInteractable(!isCurrent);
        for (Object* sign : {widgets.mark, widgets.badge, widgets.activeImage}) sign->SetActive(isCurrent);
    }
    // Depends on the control mode, so changing the mode above also shows or hides the tutorial
    // button and its overlay.
    const bool hasTutorial = settings.controll() != LocalInfo::kControllAi;
    btnTutorial->Owner().SetActive(hasTutorial);
    imgTutorialOff->SetActive(!hasTutorial);
}

// The handlers for sound and control change the settings without calling Save; this writes them
// once, on closing.
void OptionPopup::OnClose() { DeviceSettings().Save(); }

void OptionPopup::BackkeyAction() {
    // In the basic area there is nowhere to go back to, so the window itself closes.
    if (areaIdx == Area::Basic) return Close();
    ShowArea(Area::Basic);
}

void OptionPopup::ShowArea(Area area) {
    areaIdx = area;
    OnRefresh();
}

void OptionPopup::ToggleSound() {
    DeviceSettings().SetSound(!DeviceSettings().isSound());
    OnRefresh();
    // Asked again after the flip: switching sound on plays the click, switching it off stays
    // silent.
    if (DeviceSettings().isSound()) SoundManager::Instance().PlaySFX(kToggleSound);
}

void OptionPopup::ChooseControlMode(int mode) {
    SoundManager::Instance().PlaySFX(kToggleSound);
    DeviceSettings().SetControll(mode);
    OnRefresh();
}

void OptionPopup::OpenAccount() {
    // Already logged in, the area opens at once; otherwise the login window comes first and its
    // callback opens the area.
    if (NetworkManager::Instance().isLogin) return ShowArea(Area::Account);
    // The login can end after this window is gone, so the callback holds a Ref and tests it before
    // use instead of keeping a bare pointer.
    UIManager::Instance().Open<LoginPopup>()->SetCallback([self = Ref(this)] {
        if (self) self->ShowArea(Area::Account);
    });
}

Routine OptionPopup::SaveToServer() {
    co_await NetworkManager::Instance().MenuSaveUserInfoToServer();
    // Redraws once the save has ended, whatever its outcome, as the login state may differ by
    // then.
    OnRefresh();
}
