/*
 * Checks how the profile and the device settings get into the preferences and back, and what
 * becomes of them when the stored text is damaged. Most tests put a text under `UserInfo_New`,
 * load the game as a launch would, and then look at both the profile and the keys left in the
 * preferences. A text that is refused must turn up unchanged under a numbered `_Damaged` key,
 * while the game goes on from the spare copy or from a new profile. Loading alone does not replace
 * the stored profile; that takes a save, so the order of `Load` and `Save` matters in these tests.
 */
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "profile/profile_test.h"

namespace {

using testing::HasSubstr;

class PersistenceTest : public ProfileTest {
protected:
    void StartWith(std::string_view storedProfile) {
        preferences.SetString("UserInfo_New", storedProfile);
        Game().Load();
    }

    // The service that the game itself loads from and saves to. `KeepIn` moves it to another
    // folder, so the reference stays good while its contents change.
    Preferences& preferences = Service<Preferences>();
};

TEST_F(PersistenceTest, ANewProfileIsStoredOnlyByTheFirstSave) {
    EXPECT_THAT((std::array{Profile().gold, Profile().gem}), testing::ElementsAreArray(Data().meta_initCurrency));
    EXPECT_THAT(Profile().user_id, testing::MatchesRegex("[0-9A-F]{12}"));
    EXPECT_EQ(Profile().install_date, "2025-03-04 12:00:00");
    EXPECT_TRUE(Game().IsFirstPlay());

    // The save is stamped by the game clock: 12:00:00 on the device less five seconds gives
    // 11:59:55.
    Game().localInfo.SetTimespanServerUnbiased(TimeSpan::FromSeconds(-5));
    Game().Save();
    EXPECT_THAT(preferences.GetString("UserInfo_New"), HasSubstr(R"("lastSaveTime":"03/04/2025 11:59:55")"));
}

TEST_F(PersistenceTest, TheCopyThatWasSavedMoreOftenIsTheLaterWhateverItsClockSaid) {
    struct Copy {
        int saveCount;
        const char* utc;
        const char* local;
    };
    // The second copy was saved an hour before the first by every clock.
    const struct {
        Copy first, second;
        // How `first` stands to `second`: `less` means that the second copy is the later one.
        std::weak_ordering order;
    } cases[] = {
        {{7, "2025-03-07T10:00:00Z", "03/07/2025 10:00:00"},
         {8, "2025-03-07T09:00:00Z", "03/07/2025 09:00:00"},
         std::weak_ordering::less},
        {{8, "2025-03-07T10:00:00Z", "03/07/2025 10:00:00"},
         {8, "2025-03-07T09:00:00Z", "03/07/2025 09:00:00"},
         std::weak_ordering::greater},
        // Copies saved before the count was kept: by UTC, else by the local time.
        {{0, "2025-03-07T10:00:00Z", "03/07/2025 10:00:00"},
         {8, "2025-03-07T09:00:00Z", "03/07/2025 09:00:00"},
         std::weak_ordering::greater},
        {{7, "", "03/07/2025 10:00:00"}, {0, "", "03/07/2025 09:00:00"}, std::weak_ordering::greater},
        {{7, "2025-03-07T10:00:00Z", "03/07/2025 10:00:00"},
         {7, "2025-03-07T10:00:00Z", "03/07/2025 10:00:00"},
         std::weak_ordering::equivalent},
    };
    // The count decides when both copies have one and they differ, so 8 beats 7 despite its
    // earlier times. Equal counts, or a 0 on either side, leave it to UTC, and an empty UTC to the
    // local time.
    for (const auto& [first, second, order] : cases) {
        UserInfo a, b;
        std::tie(a.saveCount, a.lastSaveTimeUtc, a.lastSaveTime) = std::tuple(first.saveCount, first.utc, first.local);
        std::tie(b.saveCount, b.lastSaveTimeUtc, b.lastSaveTime) =
            std::tuple(second.saveCount, second.utc, second.local);
        EXPECT_EQ(UserInfo::CompareSaveTimes(a, b), order) << first.saveCount << " " << second.saveCount;
    }

    // Two saves give a count of 2, which has to survive the load; the count is also the last
    // member of the stored text.
    Game().Save();
    Game().Save();
    Game().Load();
    EXPECT_EQ(Profile().saveCount, 2);
    EXPECT_THAT(preferences.GetString("UserInfo_New"), testing::EndsWith(R"(,"saveCount":2})"));
}

TEST_F(PersistenceTest, TheStoredFormKeepsItsEncodingsAndMissingMembersTheirDefaults) {
    // Each fragment must come back letter for letter, so spacing and the order of members count.
    // 5000000000 does not fit in 32 bits, pairs are stored as `Item1` and `Item2`, and the
    // dictionary's keys are strings.
    const char* members[] = {
        R"("multiTeam":[[0,-1,2]])",
        R"("userUnitInfos":[{"idx":0,"isOwned":true,"grade":2,"piece":4,"status":[1,2,3,4],"costume":[],)"
        R"("ability":[{"Item1":3,"Item2":true}]}])",
        R"("attend7_List":[{"Item1":2,"Item2":1,"Item3":3}])",
        R"("addedAttenTimeList":[{"Item1":5,"Item2":"03/07/2025 18:05:09"}])",
        R"("total_ad_amount":5000000000)",
        R"("pvp3MissionClaimsDic":{"0":false,"1":true})",
    };
    // A member this version does not know must not make the profile count as damaged.
    std::string stored = R"({"fromALaterVersion":1)";
    for (const char* member : members) stored += std::string(",") + member;
    StartWith(stored + "}");

    const std::string json = Profile().Serialize();
    for (const char* member : members) EXPECT_THAT(json, HasSubstr(member));
    // `gold` is missing from the stored text and comes back as a new player's amount, and
    // `iapList` as an empty list at the head of the text.
    EXPECT_THAT(json, testing::StartsWith(fmt::format(R"({{"iapList":[],"gold":{},)", Data().meta_initCurrency[0])));
    EXPECT_THAT(json, HasSubstr(R"("addUserMatch3vs3Date":null,"userMatch3vs3Energy":5,)"));
}

TEST_F(PersistenceTest, ADamagedProfileNeverBlocksTheStartAndIsNeverDestroyed) {
    // Some texts do not parse, others parse but break a rule: 77777777777 is too large for an
    // `int`, a unit is listed twice, a team has four members, or index 28 lies past the calendar's
    // last, 27. One bad member is enough to refuse the whole text, even where `gold` is fine.
    const char* damaged[] = {
        R"({"gold":77,"gem":)",
        "\xff\xfe",
        "[77]",
        R"({"gold":"77"})",
        R"({"gold":77777777777})",
        R"({"gold":77,"stage":{"0":3}})",
        R"({"gold":77,"team":[0,1,9999]})",
        R"({"gold":77,"team":[-1,1,2]})",
        R"({"gold":77,"team":[1,1,2]})",
        R"({"gold":77,"team":[0,1,2,3]})",
        R"({"gold":77,"multiTeam":[[0,1,2,3]]})",
        R"({"gold":77,"attend28_idx":28})",
        R"({"gold":77,"userUnitInfos":[{"idx":0,"grade":7}]})",
        R"({"gold":77,"userUnitInfos":[{"idx":0,"grade":0,"status":[1]}]})",
        R"({"gold":77,"userUnitInfos":[{"idx":0,"grade":0,"ability":[{"Item1":-1}]}]})",
    };
    for (const char* text : damaged) {
        StartWith(text);
        // The same damaged text is met twice but must be kept once, or the numbers checked below
        // would drift apart from the list.
        Game().Load();  // a second launch before any save
        EXPECT_EQ(Profile().gold, Data().meta_initCurrency[0]) << text;
        Game().Save();
    }
    int number = 0;
    for (const char* text : damaged)
        EXPECT_EQ(preferences.GetString(fmt::format("UserInfo_New_Damaged{}", ++number)), text);
    // Fifteen texts take the numbers 1 to 15, so there must be no sixteenth key.
    EXPECT_FALSE(preferences.HasKey(fmt::format("UserInfo_New_Damaged{}", ++number)));
    EXPECT_THAT(warnings, testing::Contains(HasSubstr("attend28_idx")));
}

TEST_F(PersistenceTest, AProfileDamagedInsideAnOlderFileContinuesFromTheSpareCopy) {
    // One bit apart: '2' and '3' differ in their lowest.
    const std::string sound = R"({"gold":4321,"team":[0,1,2]})", flipped = R"({"gold":4321,"team":[0,1,3]})";
    const TemporaryFolder folder;
    // As a version without a digest wrote them.
    const auto startWith = [&](const char* name, const std::string& main, const std::string& spare) {
        const std::string saves = folder / name;
        CreatePrivateFolder(saves);
        WriteFile(saves + "/preferences.json", nlohmann::json{{"UserInfo_New", main}}.dump());
        WriteFile(saves + "/preferences.json.spare", nlohmann::json{{"UserInfo_New", spare}}.dump());
        preferences.KeepIn(saves);
        Game().Load();
    };

    startWith("spare", flipped, sound);
    // Both texts hold 4321, so the gold shows just that the profile did not start over; the kept
    // text below shows that the main copy was the one refused.
    EXPECT_EQ(Profile().gold, 4321);
    EXPECT_EQ(preferences.GetString("UserInfo_New_Damaged1"), flipped);

    // Here the spare lists unit 0 twice and is refused as well. The profile starts over, and both
    // texts are kept, the main copy first.
    startWith("both", flipped, R"({"gold":4321,"team":[0,0,2]})");
    EXPECT_EQ(Profile().gold, Data().meta_initCurrency[0]);
    Game().Save();
    EXPECT_EQ(preferences.GetString("UserInfo_New_Damaged1"), flipped);
    EXPECT_EQ(preferences.GetString("UserInfo_New_Damaged2"), R"({"gold":4321,"team":[0,0,2]})");
}

TEST_F(PersistenceTest, EachNewLossOfTheProfileIsToldButNotAStartAfterIt) {
    UserDataController& controller = Game().UserDataController;
    StartWith(R"({"gold":)");
    EXPECT_TRUE(controller.IsStartOverUntold());
    // Being told clears the untold mark but not the fact of having started over, and loading the
    // same text again does not bring the mark back. A different damaged text does, even with no
    // save in between.
    controller.MarkToldOfStartOver();
    Game().Load();  // a second launch before any save
    EXPECT_TRUE(controller.HasStartedOver());
    EXPECT_FALSE(controller.IsStartOverUntold());
    StartWith(R"({"gem":)");
    EXPECT_TRUE(controller.IsStartOverUntold()) << "a second loss before the first was resolved";
}

TEST_F(PersistenceTest, LostPreferencesStartTheProfileOverOnlyIfTheyMayHaveHeldIt) {
    // The first file can be read and holds no profile, so nothing was lost. The second names one,
    // and the third cannot be read at all, so it may have held one.
    const TemporaryFolder folder;
    // Written with a digest that does not match, and no spare copy.
    const std::pair<const char*, bool> files[] = {
        {R"({"Sound":1,"~sha256":"bad"})", false},
        {R"({"Sound":1,"UserInfo_New":"{}","~sha256":"bad"})", true},
        {"{", true},
    };
    int number = 0;
    for (const auto& [text, startsOver] : files) {
        const std::string saves = folder / std::to_string(++number);
        CreatePrivateFolder(saves);
        WriteFile(saves + "/preferences.json", text);
        preferences.KeepIn(saves);
        Game().Load();
        EXPECT_EQ(Game().UserDataController.IsStartOverUntold(), startsOver) << text;
    }
}

TEST_F(PersistenceTest, AShortStoredTeamGetsEmptySlotsAndAnEmptyOneStaysEmpty) {
    StartWith(R"({"gold":77,"multiTeam":[[0,1],[],[2]],"matchTeams":[[0]]})");
    // 77 shows that the text was accepted and not replaced by a new profile. Short teams are
    // filled up to three with -1, while an empty team stays as it is.
    EXPECT_EQ(Profile().gold, 77);
    using Teams = std::vector<std::vector<int>>;
    EXPECT_EQ(Profile().multiTeam, (Teams{{0, 1, -1}, {}, {2, -1, -1}}));
    EXPECT_EQ(Profile().matchTeams, (Teams{{0, -1, -1}}));
}

TEST_F(PersistenceTest, ACloneSharesItsListsButNotItsNumbers) {
    // A clone is no snapshot while its source lives: the 7 added through the clone appears in the
    // profile too. After a load the profile has lists of its own, and the clone keeps the old
    // ones.
    const std::unique_ptr<UserInfo> clone = Profile().Clone();
    clone->team.push_back(7);
    clone->gold += 1;
    EXPECT_THAT(Profile().team, ElementsAre(7));
    EXPECT_NE(Profile().gold, clone->gold);

    Game().Load();
    EXPECT_THAT(clone->team, ElementsAre(7)) << "it outlives its source";
}

TEST_F(PersistenceTest, DeviceSettingsSaveOnEveryChangeAndSurviveDamage) {
    LocalInfo settings = LocalInfo::Load();
    settings.SetSound(true);
    // Setting the value that is already there writes nothing.
    EXPECT_FALSE(preferences.HasKey("LocalInfo")) << "the sound switch did not change";
    settings.SetControll(LocalInfo::kControllAi);
    settings.SetTimespanServerUnbiased(TimeSpan::FromSeconds(-5));
    EXPECT_EQ(preferences.GetString("LocalInfo"),
              R"({"isSound":true,"controll":2,"isManualModeClear":false,"timeSpanServerUnbiased":"-00:00:05",)"
              R"("isGuideMode":true,"isFirstLobby":true})");
    EXPECT_EQ(LocalInfo::Load().timeSpanServerUnbiased(), TimeSpan::FromSeconds(-5));

    preferences.SetString("LocalInfo", R"({"controll":1,"fromALaterVersion":[]})");
    // Members missing from an older text take their defaults, and an unknown one is passed over.
    const LocalInfo older = LocalInfo::Load();
    EXPECT_EQ(std::tuple(older.controll(), older.isFirstLobby()), std::tuple(1, true));

    const char* damaged[] = {"{", R"({"isSound":false,"timeSpanServerUnbiased":"soon"})", R"({"controll":"2"})"};
    for (const char* text : damaged) {
        preferences.SetString("LocalInfo", text);
        LocalInfo settings = LocalInfo::Load();
        // The second text says `false`, but its time span cannot be read, so the whole text gives
        // way to the defaults.
        EXPECT_TRUE(settings.isSound()) << text;
        settings.SetControll(LocalInfo::kControllManual);
    }
    int number = 0;
    for (const char* text : damaged)
        EXPECT_EQ(preferences.GetString(fmt::format("LocalInfo_Damaged{}", ++number)), text);
    // One warning for each damaged text also means that the older text above, with its unknown
    // member, caused none.
    EXPECT_EQ(warnings.size(), std::size(damaged));
}

}  // namespace
