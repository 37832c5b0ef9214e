// Months of a player who taps everything at random, checking what must hold after every operation.
#include <functional>
#include <map>

#include "online/network_manager.h"
#include "profile/profile_test.h"

namespace {

// An operation with its arguments chosen; it answers whether it succeeded.
using Operation = std::function<bool(bool isOnlyCheck)>;

// One step is `Live`, which changes the profile freely, and then one entry of `Operations`, tried
// first as a check and then for real. `Settled` gives the text to compare with, and
// `ExpectWithinLimits` looks at the result.
class RandomPlayTest : public ProfileTest {
protected:
    // From 0 up to `count` - 1; the results are used as positions, so `count` itself must not come
    // up.
    int Below(int count) { return dice.Range(0, count); }

    template <class Row>
    int AnyRow() {
        return Below(DataManagerQD::GetTable<Row>().Count());
    }

    // Time passes, matches are played and goods arrive from elsewhere.
    void Live() {
        UserInfo& profile = Profile();
        // One step in ten moves the clock by up to 2999 minutes, almost 50 hours, the others by up
        // to 29. That averages about 163 minutes, so a thousand steps cover some 113 days, with
        // missed days among them.
        Service<WallClock>().Move(TimeSpan::FromMinutes(Below(10) == 0 ? Below(3000) : Below(30)));
        const int teams = Below(2) ? 1 : 3;
        switch (Below(9)) {
            case 0: profile.ClearStageStar(AnyRow<StageData>(), 1 + Below(3), false); break;
            case 1: profile.RunMission(static_cast<eMissionType>(Below(5)), Below(100)); break;
            case 2: profile.AddStamina(teams, -2, Game().Now()); break;
            case 3: profile.AddMoney({eMoneyType::UNIT_PIECE, AnyRow<UnitData>()}, Below(100)); break;
            case 4: profile.AddGem(Below(600), Below(2)); break;
            case 5: profile.AddGold(Below(6000), Below(2)); break;
            case 6: profile.EquipCostume(AnyRow<UnitData>(), AnyRow<CostumeData>(), Below(2)); break;
            case 7: profile.Refresh_PvpMission(Below(2), teams); break;
            default:
                // A new round with a new rank, so that the season's reward can be claimed again.
                LeaderBoardInfo& season = NetworkManager::Instance().leaderBoardInfoPreList[LeaderBoard::kTotalStars];
                season.roundInfo.round += 1;
                season.myUserInfo->rank = Below(50);
        }
    }

    // The arguments are drawn once and captured by value, so the check and the real call ask for
    // exactly the same thing at the same time. Build the map anew after time has moved or the game
    // has loaded, since it holds `now` and a pointer to the profile.
    std::map<std::string, Operation> Operations() {
        UserInfo* profile = &Profile();
        const DateTime now = Game().Now();
        const int unit = AnyRow<UnitData>();
        const int costume = AnyRow<CostumeData>();
        const int slot = Below(6);
        const int either = Below(2);
        const int draws = 1 + Below(11);
        std::vector<int> stats = Unit(unit).status;
        // One stat is asked to change by -5, 0, 5, 10 or 15, so requests that gain nothing are
        // tried as well.
        stats[Below(kStatusCount)] += 5 * dice.Range(-1, 4);
        const auto cycle = static_cast<eMissionCycleType>(either);
        const auto pool = static_cast<eGachaType>(either);
        return {
            {"grade", [=](bool check) { return profile->UnitInfo_GradeUp(unit, check); }},
            {"stats", [=](bool check) { return profile->UnitInfo_StatUp(unit, stats, check); }},
            {"reset", [=](bool check) { return profile->UnitInfo_StatReset(unit, check); }},
            {"roll", [=](bool check) { return profile->ResetAbility(unit, check); }},
            {"costume", [=](bool check) { return profile->BuyCostume(costume, check); }},
            {"shop",
             [=, goods = MoneyInfo()](bool check) mutable { return profile->BuyShop_Gold(slot, goods, check); }},
            {"draw", [=](bool check) { return !!profile->RunGacha(pool, draws, check); }},
            {"daily draw", [=](bool check) { return !!profile->RunGachaTimeReward_Gold(now, check); }},
            {"mission", [=](bool check) { return !!profile->RunGetRewardMission(cycle, slot, check); }},
            {"28 days", [=](bool check) { return !!profile->RunAttendance28(now, check); }},
            {"28 days again", [=](bool check) { return !!profile->RunAttendance28Ad(now, check); }},
            {"7 days", [=](bool check) { return !!profile->RunAttendance7(now, check); }},
            {"7 days again", [=](bool check) { return !!profile->RunAttendance7Ad(now, check); }},
            {"season", [=](bool check) { return !!profile->RunLeaderboardReward(LeaderBoard::kTotalStars, check); }},
            {"stamina",
             [=](bool check) { return profile->BuyStamina_Gem(1 + 2 * either, now, check) == StaminaPurchase::Ok; }},
        };
    }

    // The stored form, after what any read may do: regenerate stamina and fill the lists that grow on demand.
    static std::string Settled() {
        // Without these calls, a check that merely brings stamina up to date or fills a list would
        // look like a change to the profile.
        UserInfo& profile = Profile();
        for (const int teams : {1, 3}) profile.CheckStaminaGenerate(teams, Game().Now());
        profile.InitMission();
        profile.GetCostumeOwnedList(eCostumeMainPartsType::Max, true);
        profile.RunLeaderboardReward(LeaderBoard::kCount - 1, true);
        return profile.Serialize();
    }

    static void ExpectWithinLimits() {
        for (const int balance : {Profile().gold, Profile().paidGold, Profile().gem, Profile().paidGem})
            EXPECT_GE(balance, 0);
        for (const UserUnitInfo& unit : Profile().userUnitInfos) {
            // A unit that is not owned may hold no pieces, and an owned one no more than its
            // maximum.
            EXPECT_TRUE(unit.piece >= 0 && unit.piece <= (unit.isOwned ? unit.maxPiece() : 0)) << unit.idx;
            EXPECT_GE(unit.GetRemainStatUpLevel(), 0) << unit.idx;
        }
    }

    // The fixed seed makes a failing step come up again under the same number.
    Random dice{2025};
};

TEST_F(RandomPlayTest, CheckingChangesNothingAndAgreesWithDoingAndSavingLosesNothing) {
    constexpr int kSteps = 1000;
    // For each operation, how often it was refused, at 0, and how often it succeeded, at 1.
    std::map<std::string, std::array<int, 2>> outcomes;
    // Stops after the first step that fails, as later steps would build on a profile already known
    // to be wrong.
    for (int step = 0; step < kSteps && !HasFailure(); ++step) {
        Live();
        const auto operations = Operations();
        const auto& [name, operation] = *std::next(operations.begin(), Below(static_cast<int>(operations.size())));
        SCOPED_TRACE(fmt::format("step {}: {}", step, name));

        const std::string before = Settled();
        analytics.events.clear();
        const bool isPossible = operation(true);
        // Compares with `Serialize` and not with `Settled`, which could itself change the profile
        // and so blur what the check did.
        EXPECT_EQ(Profile().Serialize(), before);
        EXPECT_THAT(analytics.events, IsEmpty());

        EXPECT_EQ(operation(false), isPossible);
        const std::string after = Profile().Serialize();
        // Holds both ways: a success must show in the stored text, and a refusal must leave it
        // untouched.
        EXPECT_EQ(after != before, isPossible);
        ++outcomes[name][isPossible];
        ExpectWithinLimits();

        if (step % 20 != 0) continue;
        Game().Save();
        // Cloned after the save, which raises `saveCount`, and before the load, which gives the
        // profile new lists. In any other order the two texts could differ, or share the lists
        // they are meant to compare.
        const std::unique_ptr<UserInfo> saved = Profile().Clone();
        Game().Load();
        EXPECT_EQ(Profile().Serialize(), saved->Serialize());
        EXPECT_TRUE(Profile().userUnitInfos == saved->userUnitInfos);
    }
    // An operation that was always refused, or always succeeded, would leave half of the checks
    // above untried. With fifteen operations, each comes up about 67 times.
    for (const auto& [name, counts] : outcomes) EXPECT_THAT(counts, testing::Each(testing::Gt(0))) << name;
}

}  // namespace
