/*
 * Sends events to the analytics service, each preceded by a full refresh of the player's
 * properties. Goods events first gain the related ids and the current reason, then take the same
 * path through `LogEvent`. The refresh is not a pure read: it advances the play time and may store
 * a new login day. Play time itself is stored when the window loses focus and when the app pauses
 * or quits.
 */
#include "services/analytics/analytics_event_manager.h"

#include "app/game_manager.h"
#include "data/tables/stage_rows.h"
#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "engine/io/preferences.h"
#include "engine/io/wall_clock.h"
#include "engine/io/window_focus.h"
#include "engine/scene/frame_clock.h"
#include "online/network_manager.h"
#include "profile/user_info.h"
#include "profile/uuid.h"

namespace {

constexpr const char* kPlayTimeKey = "TotalPlayTime";
constexpr const char* kLoginDateKey = "LoginDate";
constexpr const char* kLoginCountKey = "LoginDateCount";

}  // namespace

void AnalyticsEventManager::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    SetUserProperty();
    Service<AnalyticsService>().LogEvent(name, parameters);
}

void AnalyticsEventManager::LogGoodsEvent(std::string_view name, AnalyticsParameters parameters) {
    // Without a reason the event is dropped and only a debug line remains, so an `AnalyticsReason`
    // must still be in scope when goods are reported.
    if (reason.empty()) {
        Log::Debug("need Reason");
        return;
    }
    // Parameters are ordered: the caller's come first and these follow. The list is this method's
    // own copy, so the caller's is not extended.
    parameters.insert(parameters.end(), {{"u_play_id", u_play_id},
                                         {"u_achv_id", u_achv_id},
                                         {"u_sale_id", u_sale_id},
                                         {"u_ad_id", u_ad_id},
                                         {"reason", reason},
                                         {"reason_detail", reason_detail}});
    LogEvent(name, parameters);
}

void AnalyticsEventManager::SetUserProperty() {
    const UserInfo& profile = GameManager::Instance().userInfo();
    AnalyticsService& service = Service<AnalyticsService>();
    // The service takes text only, so numbers and strings alike are formatted here with the
    // default format.
    const auto set = [&](std::string_view name, FormatArgument value) {
        service.SetUserProperty(name, value.ToString({}));
    };
    service.SetUserId(profile.user_id);
    set("install_date", profile.install_date);
    set("install_version", profile.install_version);
    set("login_day_count", LoginDayCount());
    set("total_playtime", TotalPlayTime());
    set("best_stage", profile.GetNowStageData().idx + 1);
    set("total_purchase_amount", profile.total_purchase_amount());
    set("total_purchase_count", profile.total_purchase_count());
    set("total_ad_amount", profile.total_ad_amount);
    set("total_ad_view_count", profile.total_ad_view_count);
    set("ab_test", "");
    set("season_pass", "");
    set("total_gold_spent", profile.totalSpendGold);
    set("total_paid_gold_spent", profile.totalSpendPaidGold);
    set("total_gem_spent", profile.totalSpendGem);
    set("total_paid_gem_spent", profile.totalSpendPaidGem);
    set("first_purchase", profile.first_purchase);
    set("last_purchase", profile.last_purchase);
    set("server", "Live");
    set("nickname", NetworkManager::Instance().NickName());
}

void AnalyticsEventManager::SetReason(std::string_view newReason, std::string_view detail) {
    reason = newReason;
    reason_detail = detail;
}

// Gives both generating and releasing one mapping from type to field. A value outside the
// enumeration yields null, which both callers check and then ignore.
std::string* AnalyticsEventManager::IdOf(EVENTLOG_UIDTYPE type) {
    switch (type) {
        case EVENTLOG_UIDTYPE::PLAY_ID: return &u_play_id;
        case EVENTLOG_UIDTYPE::ACHV_ID: return &u_achv_id;
        case EVENTLOG_UIDTYPE::SALE_ID: return &u_sale_id;
        case EVENTLOG_UIDTYPE::AD_ID: return &u_ad_id;
    }
    return nullptr;
}

void AnalyticsEventManager::GenerateUID(EVENTLOG_UIDTYPE type) {
    if (std::string* id = IdOf(type)) *id = UUID::CreateShortId();
}

void AnalyticsEventManager::ReleaseUID(EVENTLOG_UIDTYPE type) {
    if (std::string* id = IdOf(type)) id->clear();
}

// Adds only the time since the previous call: with a mark of 100 and a clock at 130, the total
// grows by 30 and the mark moves to 130. If the mark stayed behind, every property refresh would
// count the same seconds again.
float AnalyticsEventManager::TotalPlayTime() {
    const auto now = static_cast<float>(Service<FrameClock>().Time());
    totalPlayTime += now - mergeTime;
    mergeTime = now;
    return totalPlayTime;
}

// Leaves `mergeTime` alone, so the next `TotalPlayTime` adds whatever has passed since the last
// merge on top of `seconds`. The callers in this class merge first for that reason.
void AnalyticsEventManager::SetTotalPlayTime(float seconds) {
    totalPlayTime = seconds;
    Service<Preferences>().SetFloat(kPlayTimeKey, seconds);
}

void AnalyticsEventManager::OnCreate() {
    Service<WindowFocus>().onLost.Add(this, [this] { SetTotalPlayTime(TotalPlayTime()); });
}

void AnalyticsEventManager::OnAppPause(bool paused) {
    // Only going into the pause stores the time; resuming does nothing.
    if (paused) SetTotalPlayTime(TotalPlayTime());
}

void AnalyticsEventManager::OnAppQuit() { SetTotalPlayTime(TotalPlayTime()); }

int AnalyticsEventManager::LoginDayCount() {
    Preferences& preferences = Service<Preferences>();
    const DateTime today = Service<WallClock>().LocalNow().Date();
    int count = preferences.GetInt(kLoginCountKey, 1);
    if (const std::optional<DateTime> last = DateTime::Parse(preferences.GetString(kLoginDateKey))) {
        // A second event on the same day changes nothing. Nor does a device clock set back,
        // because the later stored date is kept until it has been passed.
        if (today <= *last) return count;
        // A gap counts as one day: last seen on the 3rd with a count of 4, a player who returns on
        // the 7th gets 5. Without a readable date the count is stored as read, 1 by default.
        ++count;
    }
    preferences.SetString(kLoginDateKey, today.ToString("yyyy-MM-dd"));
    preferences.SetInt(kLoginCountKey, count);
    return count;
}
