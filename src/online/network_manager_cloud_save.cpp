#include "app/game_manager.h"
#include "data/gstring.h"
#include "engine/core/text_format.h"
#include "lobby/account/preferences_save_popup.h"
#include "online/network_manager_start.h"
#include "online/protocol/server_api.h"
#include "profile/date_text.h"
#include "profile/stored_text.h"
#include "profile/user_data_controller.h"
#include "profile/user_info.h"
#include "ui/popups/popup_util.h"
#include "ui/windows/ui_manager.h"

namespace {

// Stands for the time of a cloud profile that has none.
constexpr const char* kNewSaveText = "신규";

enum class SaveChoice { TakeCloud, KeepDevice, Cancel };

UserInfo& Profile() { return GameManager::Instance().userInfo(); }
DateTime SaveTime(const UserInfo& profile) { return FromDateText(profile.lastSaveTime); }
std::weak_ordering CompareToDevice(const UserInfo& cloud) { return UserInfo::CompareSaveTimes(cloud, Profile()); }

UserDataController& Controller() { return GameManager::Instance().UserDataController; }

// Once the cloud holds the device's copy, there is nothing left to offer.
Async<bool> Upload() {
    const bool isSaved = co_await ServerApi::SaveUserInfoToServer(Profile().Serialize());
    if (isSaved) Controller().EndStartOver();
    co_return isSaved;
}

// A cloud copy that was never saved holds no progress.
bool HoldsProgress(const UserInfo& cloud) { return cloud.saveCount > 0 || !cloud.lastSaveTime.empty(); }

// Saving stamps it anew. The profile that it replaces stays in the preferences, unless it was never saved.
void Install(std::unique_ptr<UserInfo> profile) {
    Controller().EndStartOver();
    if (!Profile().lastSaveTime.empty()) {
        const std::string key = KeepText(UserDataController::kPreferencesKey, "Replaced", Profile().Serialize());
        Log::Info("The cloud save replaces the device's profile, which is kept as {}", key);
    }
    GameManager::Instance().UserDataController.SetUserInfo(std::move(profile));
    GameManager::Instance().Save();
}

// Null unless the text holds a sound profile that play could have led to.
std::unique_ptr<UserInfo> ParseCloudSave(const std::string& text) {
    try {
        std::unique_ptr<UserInfo> cloud = UserInfo::Parse(text);
        const GameManager& game = GameManager::Instance();
        const std::string unreachable = cloud ? cloud->FindUnreachable(game.Now(), game.UtcNow()) : "";
        if (unreachable.empty()) return cloud;
        Log::Warning("The cloud save is refused: no play leads to its \"{}\"", unreachable);
    } catch (const std::exception& error) {
        Log::Warning("The cloud save is damaged: {}", error.what());
    }
    return nullptr;
}

// Null when the download failed or is damaged. An empty save stands for a new profile.
Async<std::unique_ptr<UserInfo>> DownloadToCompare() {
    const std::optional<std::string> text = co_await ServerApi::LoadUserInfoFromServer();
    if (!text) co_return nullptr;
    co_return text->empty() ? std::make_unique<UserInfo>() : ParseCloudSave(*text);
}

Ref<UIElement> OpenSaveChoice(const UserInfo& cloud, const Promise<SaveChoice>& choice) {
    const Ref<PreferencesSavePopup> window = UIManager::Instance().Open<PreferencesSavePopup>();
    window->onClick_Load = [choice] { choice.Resolve(SaveChoice::TakeCloud); };
    window->onClick_Save = [choice] { choice.Resolve(SaveChoice::KeepDevice); };
    window->onClick_Cancle = [choice] { choice.Resolve(SaveChoice::Cancel); };
    window->strServerTime = DateTime::Parse(cloud.lastSaveTime) ? cloud.lastSaveTime : kNewSaveText;
    window->OnRefresh();
    return window;
}

// A slow login can ask just as the title leaves. The question then returns in the next scene, since the player would
// otherwise go on without a valid token.
Async<SaveChoice> AskWhichSave(const UserInfo* cloud) {
    const Promise<SaveChoice> choice;
    const Future<SaveChoice> answer = choice.GetFuture();
    while (!answer.Done()) {
        // After the message that the device's saves could not be read, which this question follows from.
        co_await Until([] { return !GameManager::Instance().IsLoading() && !Controller().IsStartOverUntold(); });
        const Ref<UIElement> window = OpenSaveChoice(*cloud, choice);
        co_await Until([&] { return answer.Done() || !window; });
    }
    co_return answer.Get();
}

void TakeVersion(const ServerValue& value, std::string& version) {
    if (value.Exists() && !value.IsNull()) version = value.Text();
}

}  // namespace

Future<bool> NetworkManager::SaveUserInfoToServer(bool forceSave) { return Start(RunSave(forceSave), false); }
Future<bool> NetworkManager::MenuSaveUserInfoToServer() { return Start(RunMenuSave(), false); }
Future<std::optional<std::string>> NetworkManager::LoadUserInfoFromServer() { return Start(RunLoad(), {}); }
Future<bool> NetworkManager::LoadPublicData() { return Start(RunLoadPublicData(), false); }

Async<bool> NetworkManager::RunSave(bool forceSave) {
    if (!isLogin || (!forceSave && remainAutoSaveCoolTime > 0)) co_return false;
    remainAutoSaveCoolTime = AutoSaveCoolTime;
    const bool isSaved = co_await Upload();
    Start(ServerApi::SaveUserInfoToServer_CurrencyData(ToJson(Profile().GetCurrencyData())), false);
    co_return isSaved;
}

Async<bool> NetworkManager::RunMenuSave() {
    if (!isLogin) {
        PopupUtil::Toast("UI_Plz_Login");
        co_return false;
    }
    if (remainMenuSaveCoolTime > 0) {
        const std::string wait = FormatNumber(remainMenuSaveCoolTime, "F0") + " " + GString::Get("UI_WaitNSecond");
        PopupUtil::CreateToastPopup(wait, PopupUtil::kToastSeconds, true);
        co_return false;
    }
    remainMenuSaveCoolTime = MenuSaveCoolTime;
    const bool isSaved = co_await Upload();
    PopupUtil::Toast(isSaved ? "UI_Save_Complate" : "UI_NetWork_Error");
    co_return isSaved;
}

Async<std::optional<std::string>> NetworkManager::RunLoad() {
    if (!isLogin) co_return std::nullopt;
    const std::optional<std::string> text = co_await ServerApi::LoadUserInfoFromServer();
    std::unique_ptr<UserInfo> cloud = text ? ParseCloudSave(*text) : nullptr;
    if (!cloud) co_return std::nullopt;
    Install(std::move(cloud));
    co_return text;
}

Routine NetworkManager::KeepLaterSave() {
    std::unique_ptr<UserInfo> cloud = co_await DownloadToCompare();
    if (cloud && Controller().HasStartedOver()) {
        // A later cloud copy is taken back by the usual rule below; the player is asked only where it would lose.
        if (HoldsProgress(*cloud) && CompareToDevice(*cloud) <= 0) {
            co_await SaveLoadPopupFunction(std::move(cloud));
            co_return;
        }
        Controller().EndStartOver();
    }
    if (!cloud || CompareToDevice(*cloud) == 0) co_return;
    if (CompareToDevice(*cloud) > 0) {
        Install(std::move(cloud));
    } else {
        co_await Upload();
    }
}

Routine NetworkManager::OfferCloudSave() {
    std::unique_ptr<UserInfo> cloud = co_await DownloadToCompare();
    if (cloud) co_await SaveLoadPopupFunction(std::move(cloud));
}

Routine NetworkManager::SaveLoadPopupFunction(std::unique_ptr<UserInfo> serverUserInfo) {
    // A device whose saves could not be read is asked even where the copies look equal; unless the cloud has nothing
    // either, and then it goes on by the usual rules. A profile never saved here has nothing to keep, and takes the
    // cloud's without a question.
    const bool isOffered = Controller().HasStartedOver() && HoldsProgress(*serverUserInfo);
    if (!HoldsProgress(*serverUserInfo)) Controller().EndStartOver();
    if (!isOffered && CompareToDevice(*serverUserInfo) == 0) co_return;
    if (SaveTime(Profile()) == DateTime::Earliest()) {
        Install(std::move(serverUserInfo));
        UIManager::Instance().Refresh();
        co_return;
    }

    // A game that is closed with the question open signs up, and asks, again.
    const std::string tmpUserToken = UserToken();
    SetUserToken(kAutoLogin);
    const SaveChoice choice = co_await AskWhichSave(serverUserInfo.get());
    if (choice != SaveChoice::Cancel) SetUserToken(tmpUserToken);

    if (choice == SaveChoice::KeepDevice) {
        co_await Upload();
        UIManager::Instance().Refresh();
        co_return;
    }
    if (choice == SaveChoice::TakeCloud) Install(std::move(serverUserInfo));
    GameManager::Instance().ResetGame();
}

Async<bool> NetworkManager::RunLoadPublicData() {
    if (!isLogin) co_return false;
    const std::optional<ServerValue> data = co_await ServerApi::LoadPublicData();
    if (!data) co_return false;
    TakeVersion((*data)["pvp_ios_targetversion"], pvp_ios_targetversion);
    TakeVersion((*data)["pvp_aos_targetversion"], pvp_aos_targetversion);
    TakeVersion((*data)["pvp_sgs_targetversion"], pvp_sgs_targetversion);
    co_return true;
}
