/*
 * Checks what is reported about a player and how it is kept: the event file with its order, types
 * and size limit, the count of login days and the stored play time. The file tests first replace
 * the fixture's recorder with the default service, act on the profile or log events, and then read
 * the file back. The other two work on the manager's own counters, moving the clock or the running
 * time between readings.
 */
#include <nlohmann/json.hpp>

#include "app/version.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/io/window_focus.h"
#include "profile/profile_test.h"
#include "standins/local_analytics.h"

namespace {

class AnalyticsTest : public ProfileTest {
protected:
    // The fixture's recorder is gone after this.
    std::string UseTheFile() {
        // The folder has to be set before the service is made, since the event file is looked for
        // in that folder.
        Service<Preferences>().KeepIn(folder.Path());
        Engine::Get().Provide<AnalyticsService>(AnalyticsService::MakeDefault());
        return folder / LocalAnalytics::kFileName;
    }

    // Lets go of the folder before it is removed.
    void TearDown() override { RestartEngine(); }

    TemporaryFolder folder;
    AnalyticsEventManager& manager = AnalyticsEventManager::Instance();
};

TEST_F(AnalyticsTest, TheFileKeepsTheOrderAndTypesOfParametersAndProperties) {
    const std::string path = UseTheFile();
    Profile().stage = {1, 1};
    SetWallet(10, 0);
    // Stays in scope during the purchase below, whose event carries both texts as reason and
    // reason_detail.
    const AnalyticsReason reason("Why", "How");
    Profile().AddGold(-4, false);

    Json event = ParseJson(ReadFile(path));
    EXPECT_EQ(event["event"], "money");
    EXPECT_EQ(event["user_id"], Profile().user_id);
    // Compares printed text, so that a changed order or type fails as well. The change is the text
    // "-4", while what is left of the 10 gold is the number 6.
    EXPECT_EQ(PrintJson(event["parameters"]),
              R"({"tag":"Use","money_category":"FreeGold","money_delta":"-4","money_hold":6,"u_play_id":"",)"
              R"("u_achv_id":"","u_sale_id":"","u_ad_id":"","reason":"Why","reason_detail":"How"})");
    // Checks the real version and puts a fixed one in its place, so the text below survives a new
    // version.
    EXPECT_EQ(std::exchange(event["user_properties"]["install_version"], "1"), kAppVersion);
    EXPECT_EQ(
        PrintJson(event["user_properties"]),
        R"({"install_date":"2025-03-04 12:00:00","install_version":"1","login_day_count":"1","total_playtime":"0",)"
        R"("best_stage":"3","total_purchase_amount":"0","total_purchase_count":"0","total_ad_amount":"0",)"
        R"("total_ad_view_count":"0","ab_test":"","season_pass":"","total_gold_spent":"4",)"
        R"("total_paid_gold_spent":"0","total_gem_spent":"0","total_paid_gem_spent":"0","first_purchase":"",)"
        R"("last_purchase":"","server":"Live","nickname":""})");
}

TEST_F(AnalyticsTest, TheFileIsCappedAndKeepsTheNewestEvents) {
    const std::string path = UseTheFile();
    // Each event is a little over a tenth of the limit, so 25 of them come to more than 2.5 times
    // it. That is more than the file and its .old copy may hold together, so the oldest must be
    // dropped.
    const std::string padding(RecordFile::kMaxBytes / 10, 'x');
    for (int number = 0; number < 25; ++number) manager.LogEvent("funnel", {{"number", number}, {"tag", padding}});
    EXPECT_LE(ReadFile(path).size(), RecordFile::kMaxBytes);
    EXPECT_LE(ReadFile(path + ".old").size(), RecordFile::kMaxBytes);
    EXPECT_NE(ReadFile(path).find(R"("number":24)"), std::string::npos);
}

TEST_F(AnalyticsTest, LoginDaysCountTheDevicesDaysAndIgnoreAClockSetBack) {
    // Both ends of one day count once. Going back to 1 March adds nothing, nor does returning to 5
    // March, which was already counted. The long gap before 1 April adds a single day.
    const std::pair<const char*, int> visits[] = {{"03/04/2025 00:00:00", 1}, {"03/04/2025 23:59:59", 1},
                                                  {"03/05/2025 00:00:00", 2}, {"03/01/2025 12:00:00", 2},
                                                  {"03/05/2025 12:00:00", 2}, {"04/01/2025 12:00:00", 3}};
    for (const auto& [time, count] : visits) {
        At(time);
        EXPECT_EQ(AnalyticsEventManager::LoginDayCount(), count) << time;
    }
}

TEST_F(AnalyticsTest, PlayTimeIsStoredOnPauseAndLostFocusWithoutCountingAnythingTwice) {
    RunSeconds(2);
    Service<WindowFocus>().onLost.Raise();
    EXPECT_NEAR(Service<Preferences>().GetFloat("TotalPlayTime"), 2, 0.05);
    // An event between the two stores must not add the first 2 seconds again: the total after one
    // more second is 3, not 5. The tolerance allows for time passing in whole frames.
    manager.LogEvent("funnel", {});
    RunSeconds(1);
    Engine::Get().SetPaused(true);
    EXPECT_NEAR(Service<Preferences>().GetFloat("TotalPlayTime"), 3, 0.05);
}

}  // namespace
