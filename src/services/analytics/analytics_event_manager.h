// The one door to the analytics service. It sends the player's properties before every event, keeps the ids that
// tie related events together, and reports a change of goods only while a reason for it is set.
#pragma once

#include <string>
#include <string_view>

#include "app/manager.h"
#include "services/analytics/analytics_service.h"

enum class EVENTLOG_UIDTYPE { PLAY_ID, ACHV_ID, SALE_ID, AD_ID };

class AnalyticsEventManager final : public Manager<AnalyticsEventManager> {
public:
    void LogEvent(std::string_view name, const AnalyticsParameters& parameters);
    void LogEvent_Money(AnalyticsParameters parameters) { LogGoodsEvent("money", std::move(parameters)); }
    void LogEvent_Resource(AnalyticsParameters parameters) { LogGoodsEvent("resource", std::move(parameters)); }
    void SetUserProperty();

    // There is one reason, not a stack of them.
    void SetReason(std::string_view newReason, std::string_view detail);
    void ClearReason() { SetReason("", ""); }

    void GenerateUID(EVENTLOG_UIDTYPE type);
    void ReleaseUID(EVENTLOG_UIDTYPE type);

    // Scaled seconds of this run. Setting it also stores it.
    float TotalPlayTime();
    void SetTotalPlayTime(float seconds);

    // On how many of the device's calendar days an event was sent, today included.
    static int LoginDayCount();

    std::string u_play_id;
    std::string u_achv_id;
    std::string u_sale_id;
    std::string u_ad_id;
    std::string reason;
    std::string reason_detail;

private:
    void OnCreate() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

    void LogGoodsEvent(std::string_view name, AnalyticsParameters parameters);
    std::string* IdOf(EVENTLOG_UIDTYPE type);

    float mergeTime = 0;
    float totalPlayTime = 0;
};

// Frames a change of goods: sets the reason, and clears it at the end of the scope.
class AnalyticsReason {
public:
    explicit AnalyticsReason(std::string_view reason, std::string_view detail = {}) {
        AnalyticsEventManager::Instance().SetReason(reason, detail);
    }
    ~AnalyticsReason() { AnalyticsEventManager::Instance().ClearReason(); }
    AnalyticsReason(const AnalyticsReason&) = delete;
    AnalyticsReason& operator=(const AnalyticsReason&) = delete;
};
