/*
 * Builds the analytics events for money, goods and achievements and passes them to the event
 * manager. Costumes, units and unit pieces go through `ReportResource`, so they share one
 * parameter list. An `AchievementClaim` generates an id when it is made and releases it when it
 * goes, so it has to be alive while the goods are granted and the achievement is reported.
 */
#include "profile/rules/profile_events.h"

#include <fmt/core.h>

#include "data/tables/costume_rows.h"
#include "data/tables/unit_rows.h"
#include "services/analytics/analytics_event_manager.h"

namespace {

// A delta of 0 would count as "Use", so both callers return before they ask for a tag.
const char* Tag(int delta) { return delta > 0 ? "Get" : "Use"; }

void ReportResource(const char* category, const std::string& name, int id, std::string_view kind, int delta, int hold) {
    if (delta == 0) return;
    AnalyticsEventManager::Instance().LogEvent_Resource({
        {"tag", Tag(delta)},
        {"resource_category", category},
        {"resource_name", name},
        {"resource_id", id},
        {"resource_class", std::string(kind)},
        {"resource_grade", ""},
        {"resource_grade_before", ""},
        {"resource_delta", delta},
        {"resource_hold", hold},
    });
}

}  // namespace

void ReportMoney(std::string_view category, int delta, int hold) {
    if (delta == 0) return;
    AnalyticsEventManager::Instance().LogEvent_Money({
        {"tag", Tag(delta)},
        {"money_category", std::string(category)},
        {"money_delta", std::to_string(delta)},
        {"money_hold", hold},
    });
}

// A costume is owned or not, so the change and the resulting balance are both 1.
void ReportCostume(const CostumeData& costume) { ReportResource("Costume", costume.Key, costume.idx, "", 1, 1); }

void ReportUnit(const UnitData& unit) { ReportResource("Unit", unit.Name, unit.idx, NameOf(unit.PositionType), 1, 1); }

void ReportUnitPieces(const UnitData& unit, int delta, int hold) {
    ReportResource("UnitPiece", unit.Name, unit.idx, NameOf(unit.PositionType), delta, hold);
}

AchievementClaim::AchievementClaim(std::string category) : category(std::move(category)) {
    AnalyticsEventManager::Instance().GenerateUID(EVENTLOG_UIDTYPE::ACHV_ID);
}

// Runs on each way out of the claiming method, even when granting the goods throws, so the id is
// not left in place for later events.
AchievementClaim::~AchievementClaim() { AnalyticsEventManager::Instance().ReleaseUID(EVENTLOG_UIDTYPE::ACHV_ID); }

void AchievementClaim::Report(int number) const {
    AnalyticsEventManager& analytics = AnalyticsEventManager::Instance();
    // Category "Attendance7" with number 3 gives "Attendance7_3", which serves as both the id and
    // the name.
    const std::string id = fmt::format("{}_{}", category, number);
    analytics.LogEvent("achievement", {
                                          {"tag", "Achieve"},
                                          {"u_achv_id", analytics.u_achv_id},
                                          {"achv_category", category},
                                          {"achv_category_sub", ""},
                                          {"achv_id", id},
                                          {"achv_name", id},
                                          {"achv_result", "1"},
                                          {"achv_result_detail", ""},
                                      });
}
