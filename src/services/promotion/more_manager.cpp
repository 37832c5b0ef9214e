/*
 * Fetches the promotion list, drops the games not worth offering, and then fetches the icons of
 * the rest. Init starts Download, which hands the text to TakeList, which starts one DownloadIcon
 * for each game that names an icon. The questions about showing the scene read the flags these
 * steps leave behind. Opening the scene stores a callback that LeaveMoreGameScene later runs.
 */
#include "services/promotion/more_manager.h"

#include "app/scenes/scene_names.h"
#include "engine/core/error.h"
#include "engine/io/configuration.h"
#include "engine/io/preferences.h"
#include "services/content/content_delivery.h"
#include "services/promotion/downloaded_icon.h"
#include "services/support/app_launcher.h"
#include "services/support/support_tools.h"

namespace {

constexpr const char* kFolder = "promotion/";
constexpr const char* kListPath = "promotion/list.json";
constexpr const char* kOpenedKey = "TQL_FIRST_OPEN";
// Holds the opposite of ignoring: 0 means ignore, while 1 or a missing key means offer.
constexpr const char* kNotIgnoredKey = "TQL_AUTO_IGNORE";
constexpr int kPerCent = 100;

}  // namespace

void MoreManager::Init(const std::string& packageName, Callback onInitComplete) {
    // Once a list with games has arrived, a further call fetches nothing and runs its callback at
    // once.
    if (m_bDownloadDone) return RunIfSet(std::move(onInitComplete));
    m_pOnInitComplete = std::move(onInitComplete);

    Preferences& preferences = Service<Preferences>();
    // Must be read before the next line writes the key, or no opening would ever count as the
    // first.
    m_bFirst = !preferences.HasKey(kOpenedKey);
    preferences.SetInt(kOpenedKey, 1);
    StartRoutine(Download(packageName));
}

Routine MoreManager::Download(std::string packageName) {
    m_nViewRate = kDefaultViewRate;
    m_bFirstIconCall = true;
    const std::optional<std::string> text = co_await Service<ContentDelivery>().Get(kListPath);
    // A malformed list is caught here so that the completion callback below still runs, as it does
    // when no file came.
    try {
        if (text) TakeList(PromotionList::Parse(*text), packageName);
    } catch (const Error& error) {
        Log::Warning("The promotion list is malformed: {}", error.what());
    }
    // The member is emptied before the callback runs, so a callback that calls Init again does not
    // lose the new one.
    RunIfSet(std::exchange(m_pOnInitComplete, {}));
}

void MoreManager::TakeList(PromotionList list, const std::string& packageName) {
    m_nViewRate = list.rate;
    games = std::move(list.games);
    std::erase_if(games, [&](const PromotedGame& game) {
        const bool isOwned = game.package == packageName || Service<AppLauncher>().IsInstalled(game.package);
        return isOwned || !game.IsOfferedIn(SupportTools::GetNationalCode());
    });
    // If the filter leaves nothing, this stays false, and a later Init fetches the list again.
    m_bDownloadDone = !games.empty();
    for (const PromotedGame& game : games) {
        if (!game.icon.empty()) StartRoutine(DownloadIcon(game.icon));
    }
}

// The name is taken by value because the coroutine outlives the call, and `games` may be replaced
// while it waits.
Routine MoreManager::DownloadIcon(std::string name) {
    const std::string path = kFolder + name;
    const std::optional<std::string> file = co_await Service<ContentDelivery>().Get(path);
    try {
        // The resource is named by the full path, but the map is keyed by the bare name, which is
        // what IconOf looks up.
        if (file) icons[name] = DownloadedIcon(path, *file);
    } catch (const Error& error) {
        Log::Warning("The promotion icon {} is unusable: {}", name, error.what());
    }
}

Sprite MoreManager::IconOf(const PromotedGame& game) const {
    return icons.contains(game.icon) ? icons.at(game.icon) : Sprite();
}

bool MoreManager::IsMoreViewOk() {
    // The first question clears the flag even if the list has not arrived or a push start blocks
    // it. Later ones depend on the list alone.
    if (!std::exchange(m_bFirstIconCall, false)) return m_bDownloadDone;
    // At a rate of 10, rolls 1 to 10 pass and 11 upwards fail. A rate of 0 never passes, as the
    // roll starts at 1.
    return !m_bPushStart && m_bDownloadDone && SharedRandom().Range(1, kPerCent + 1) <= m_nViewRate;
}

bool MoreManager::CheckMoreGame() {
    // Asked before the other conditions are looked at, so the roll is spent even when the player
    // ignores the offer or this is the first opening.
    const bool isViewOk = IsMoreViewOk();
    const bool isIgnored = Service<Preferences>().GetInt(kNotIgnoredKey, 1) == 0;
    return isViewOk && !isIgnored && !m_bFirst;
}

void MoreManager::SetAutoIgnore(bool ignore) { Service<Preferences>().SetInt(kNotIgnoredKey, ignore ? 0 : 1); }

bool MoreManager::LoadMoreGameScene(Callback onClose, LoadMode mode) {
    // This question can itself be the one left to chance. On refusal `onClose` is dropped without
    // running.
    if (!IsMoreViewOk()) return false;
    m_pOnClose = std::move(onClose);
    Service<Scenes>().Load(kScene, mode);
    return true;
}

void MoreManager::ShowMoreGamesFromLobby() {
    const auto returnToLobby = [] { Service<Scenes>().Load(kLobbyScene); };
    if (!LoadMoreGameScene(returnToLobby, LoadMode::Alone)) OpenMoregameDeveloperPage();
}

void MoreManager::LeaveMoreGameScene() {
    // A scene loaded alone has nothing beneath it, so it is not unloaded here; its callback has to
    // load the next one, as returnToLobby does.
    const bool liesOverAnother = Service<Scenes>().Loaded().size() > 1;
    if (liesOverAnother) Service<Scenes>().Unload(kScene);
    RunIfSet(std::exchange(m_pOnClose, {}));
}

void MoreManager::OpenMoregameUrl(const std::string& packageName) {
    Service<AppLauncher>().View(AppLauncher::kStoreAppPage + packageName);
}

void MoreManager::OpenMoregameDeveloperPage() {
    const std::string& address = Service<Configuration>().Text("pages.developer");
    AppLauncher& launcher = Service<AppLauncher>();
    if (!launcher.View(address)) launcher.Browse(address);
}
