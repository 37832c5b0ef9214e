/*
 * Tests when the terms are shown, what agreeing stores, and how the rows of the agreement scene
 * depend on each other. A start answers from what is already stored and only then lets the policy
 * file arrive, so a new version shows its effect one start later. The tests move the clock to pass
 * the interval between checks and read the stored version and interval to see whether a check took
 * place.
 */
#include "engine/io/wall_clock.h"
#include "engine/widgets/button.h"
#include "services/services_test.h"
#include "services/terms/agree_manager.h"

namespace {

constexpr const char* kPolicy = "policy_ver_check/policy.json";

class TermsTest : public ServicesTest {
protected:
    TermsTest() {
        Service<Device>().SetLocale("ko_KR");
        Publish(kPolicy, R"({"version": 5, "chkday": 3})");
    }

    // A start of the game that waits for the policy file.
    bool StartShowsTerms() {
        // The answer is taken before the frames in which the file arrives, so what this start
        // fetches cannot change it.
        const bool isShown = terms.IsAgreeSceneView();
        RunFrames(3);
        return isShown;
    }

    static void PassDays(double days) { Service<WallClock>().SetUtcNow(Service<WallClock>().UtcNow().AddDays(days)); }
    static std::pair<int, int> Agreed() {
        return {Stored().GetInt("TQL_POLICY_VER"), Stored().GetInt("TQL_CDN_CHKDAY")};
    }

    AgreeManager& terms = AgreeManager::Instance();
};

TEST_F(TermsTest, OtherLanguagesAreNeitherAskedNorChecked) {
    // The language decides, not the country: KR is kept here and still nothing is asked.
    Service<Device>().SetLocale("en_KR");
    EXPECT_FALSE(StartShowsTerms());
    EXPECT_FALSE(Stored().HasKey("TQL_AGREE_SAVETIME"));
}

TEST_F(TermsTest, ANewVersionIsNoticedAfterTheIntervalAndShownAtTheStartAfterThat) {
    ASSERT_TRUE(StartShowsTerms());
    terms.CdnDataSave();
    EXPECT_EQ(Agreed(), std::pair(5, 3));

    // The same version without an interval. Stored values turning from (5, 3) to (5, 7) therefore
    // show that the file was read, with 7 as the default.
    Publish(kPolicy, R"({"version": 5})");
    PassDays(2.9);
    EXPECT_FALSE(StartShowsTerms());
    EXPECT_EQ(Agreed(), std::pair(5, 3));
    // 2.9 and 0.2 make 3.1 days, just past the stored interval of 3.
    PassDays(0.2);
    EXPECT_FALSE(StartShowsTerms());
    EXPECT_EQ(Agreed(), std::pair(5, 7));

    Publish(kPolicy, R"({"version": 6})");
    PassDays(7);
    // This start only notices version 6; the next one shows the terms.
    EXPECT_FALSE(StartShowsTerms());
    EXPECT_TRUE(StartShowsTerms());
}

TEST_F(TermsTest, AgreeingWithoutAUsablePolicyStoresTheDefaults) {
    for (const char* policy : {"<html>", "[5]", R"({"version": "five"})"}) {
        Publish(kPolicy, policy);
        // A time that cannot be read counts as not having agreed, so the terms come up again in
        // the later rounds, even though the round before had stored an agreement.
        Stored().SetString("TQL_AGREE_SAVETIME", "12 noon");
        warnings.clear();
        ASSERT_TRUE(StartShowsTerms());
        EXPECT_THAT(warnings, ElementsAre(HasSubstr("policy file")));
        terms.CdnDataSave();
        EXPECT_EQ(Agreed(), std::pair(20220101, 7));
        EXPECT_FALSE(StartShowsTerms());
    }
}

TEST_F(TermsTest, AcceptNeedsBothRowsAndTheLinksNameTheGame) {
    Set("pages.privacy_policy", "https://maker.example/privacy");
    int agreed = 0;
    ASSERT_TRUE(StartShowsTerms());
    terms.LoadAgreeScene([&] { ++agreed; }, {}, false, "", LoadMode::Alone);
    RunSeconds(0.4f);
    const auto accepts = [&] { return Service<Scenes>().Find("_btnAccept")->Get<Button>()->Interactable(); };
    // The rows are switches. Service alone is not enough, personal completes the pair, a second
    // tap on service breaks it, and btnAgreeAll turns on what is missing.
    for (const auto& [row, isReady] :
         {std::pair{"btnService", false}, {"btnPersonal", true}, {"btnService", false}, {"btnAgreeAll", true}}) {
        Tap(row);
        EXPECT_EQ(accepts(), isReady) << row;
    }
    Tap("_btnAccept");
    EXPECT_EQ(agreed, 1);

    Tap("btnPersonalPolicy");
    EXPECT_THAT(opened, ElementsAre("https://maker.example/privacy?lang=ko&game=" + Game().packageName + "&os=aos"));
}

TEST_F(TermsTest, NotificationsAreOptionalAndThoseAtNightNeedThoseByDay) {
    // Expected are the stored values for notifications by day and at night. Turning off the day
    // takes the night with it, turning off the night leaves the day, and turning on the night
    // alone turns on both. With neither chosen the terms can still be accepted.
    const std::pair<std::vector<const char*>, std::pair<int, int>> cases[] = {
        {{"btnAgreeAll"}, {1, 1}},
        {{"btnAgreeAll", "btnNotification"}, {0, 0}},
        {{"btnAgreeAll", "btnNight"}, {1, 0}},
        {{"btnService", "btnPersonal"}, {0, 0}},
        {{"btnService", "btnPersonal", "btnNight"}, {1, 1}},
    };
    for (const auto& [taps, expected] : cases) {
        terms.LoadAgreeScene({}, {}, true, "", LoadMode::Alone);
        RunSeconds(0.4f);
        for (const char* row : taps) Tap(row);
        Tap("_btnAccept");
        EXPECT_EQ(std::pair(Stored().GetInt("TQL_AGREE_NOTIFICATION"), Stored().GetInt("TQL_AGREE_NIGHT_NOTIFICATION")),
                  expected);
    }
}

}  // namespace
