/*
 * Limits how often the cloud save may be downloaded, runs the download and reports how it ended.
 * The time of the last attempt lives in the device's preferences, so the wait outlasts a restart.
 */
#include "lobby/settings/data_sync.h"

#include "data/gstring.h"
#include "engine/core/text_format.h"
#include "engine/io/preferences.h"
#include "engine/io/wall_clock.h"
#include "online/network_manager.h"
#include "profile/date_text.h"
#include "ui/popups/popup_util.h"
#include "ui/windows/ui_manager.h"

namespace {
constexpr const char* kLastAttemptKey = "LastAsyncDate";
}

Routine SyncFromServer() {
    const DateTime now = Service<WallClock>().LocalNow();
    // Last attempt plus one day, minus now: an attempt at 10:00 yesterday leaves three hours at
    // 07:00 today. Zero or less lets the sync go ahead.
    const TimeSpan wait = FromDateText(Service<Preferences>().GetString(kLastAttemptKey)).AddDays(1) - now;
    if (wait > TimeSpan()) {
        const std::string text = FormatText(GString::Get("UI_AsyncRemainTime"), wait.ToString("hh':'mm':'ss"));
        PopupUtil::CreateToastPopup(text, PopupUtil::kToastSeconds, true);
        co_return;
    }

    // Written before the download starts, so a second press during it already meets the wait.
    Service<Preferences>().SetString(kLastAttemptKey, now.ToString());
    const std::optional<std::string> downloaded = co_await NetworkManager::Instance().LoadUserInfoFromServer();
    ReportDataSync(downloaded.has_value());
}

void ReportDataSync(bool succeeded) {
    const auto refresh = [] { UIManager::Instance().Refresh(); };
    // Leaving the box by the back key must not leave the old profile on the screen either.
    refresh();
    PopupUtil::Notify(GString::Get(succeeded ? "UI_DataSync_Success" : "UI_DataSync_Fail"), refresh);
}
