/*
 * Checks that fetched settings replace the current ones completely or not at all. Each fetch runs
 * to its end through the fixture's helper, and the values are read afterwards.
 */
#include "app/version.h"
#include "services/remote_config/remote_config_manager.h"
#include "services/services_test.h"

namespace {

constexpr const char* kFile = "remote_values.json";

class RemoteConfigTest : public ServicesTest {
protected:
    void Fetch() {
        const Future<> fetch = remote.FetchDataAsync();
        ASSERT_FALSE(fetch.Done());
        // A second call during a fetch returns finished at once instead of waiting for the first.
        EXPECT_TRUE(remote.FetchDataAsync().Done());
        ASSERT_TRUE(RunUntil([&] { return fetch.Done(); }));
    }

    RemoteConfigManager& remote = RemoteConfigManager::Instance();
};

TEST_F(RemoteConfigTest, TheShippedValuesOpenTheLeagueToThisVersion) {
    EXPECT_FALSE(remote.isFetched);
    Fetch();
    EXPECT_TRUE(remote.isFetched);
    EXPECT_EQ(remote.Version, kAppVersion);
    EXPECT_THAT(remote.userMatchConfig->Locks, IsEmpty());
}

TEST_F(RemoteConfigTest, EveryFailureKeepsTheOldValuesAndAllowsAnotherFetch) {
    Set("remote_values.fail", "true");
    // The fetch still completes when it fails; only isFetched shows the difference.
    Fetch();
    EXPECT_FALSE(remote.isFetched);
    Set("remote_values.fail", "false");

    Publish(kFile, R"({"UserMatch": {"UserMatch": {"Rooms": ["A", "S"], "Locks": [5, 7]}}, "Version": "2.1"})");
    Fetch();
    // Some of these are valid JSON with a part missing or of the wrong type. The one with Version
    // 9 shows that a usable field is not taken over from an incomplete file: the version stays
    // 2.1.
    for (const char* file : {"{", "[]", R"({"Version": "9"})", R"({"UserMatch": {"UserMatch": {"Rooms": []}}})",
                             R"({"UserMatch": {"UserMatch": {"Rooms": ["D"], "Locks": ["x"]}}})"}) {
        Publish(kFile, file);
        warnings.clear();
        Fetch();
        EXPECT_FALSE(warnings.empty()) << file;
        EXPECT_TRUE(remote.isFetched);
        EXPECT_EQ(remote.Version, "2.1");
        EXPECT_THAT(remote.userMatchConfig->Rooms, ElementsAre("A", "S"));
        EXPECT_THAT(remote.userMatchConfig->Locks, ElementsAre(5, 7));
    }
}

}  // namespace
