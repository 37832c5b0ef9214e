/*
 * Exercises team selection, the stats and power that units get from collections and abilities, and
 * the snapshots that describe a team to other players. Teams are lists of unit indexes in the
 * order WS, MB, S, and -1 marks an empty slot. Which list is read depends on the call and on the
 * game mode. Collections and abilities feed into the stats, and the snapshots then copy the
 * results. Parsing a snapshot checks it against the expected number of teams.
 */
#include "profile/profile_test.h"

namespace {

using enum ePositionType;

class TeamsTest : public ProfileTest {
protected:
    // A team of units that were not owned before.
    static std::vector<int> Recruit() {
        // Marking the units as owned also keeps a second call from returning the same ones, so two
        // recruited teams never share a unit.
        std::vector<int> team;
        for (const ePositionType position : {WS, MB, S}) {
            team.push_back(Unowned(position).idx);
            Unit(team.back()).isOwned = true;
        }
        return team;
    }

    // Adds a claimed collection with this bonus; the shipped ones are gone.
    void Claim(ePositionType position, eStatusAndAiRateType kind, float value, int power) {
        // The collection and its bonus get the same index, which links the two rows. Every call
        // installs both grown tables again and marks all collections as claimed, so a test that
        // wants an unclaimed one must clear its entry after the last call.
        const int idx = static_cast<int>(bonuses.size());
        CollectionData& collection = collections.emplace_back();
        collection.idx = collection.CollectionStatusIdx = idx;
        CollectionStatusData& bonus = bonuses.emplace_back();
        bonus.PositionType = position;
        bonus.StatusType = kind;
        bonus.StatusValue = value;
        bonus.Power = power;
        UseTable(collections);
        UseTable(bonuses);
        Profile().collection.assign(bonuses.size(), 1);
    }

    static std::vector<int> UnitsOf(const PvpInfo& snapshot) {
        std::vector<int> units;
        for (const PvpUnitInfo& unit : snapshot.unitInfos) units.push_back(unit.unitIdx);
        return units;
    }

    std::vector<CollectionData> collections;
    std::vector<CollectionStatusData> bonuses;
    const std::vector<int> starters = Data().meta_initMemberIdxList;
};

TEST_F(TeamsTest, EditsStartFromTheStartingTeamAndTakeOnlyOwnedUnits) {
    Profile().SetBestTeam();
    EXPECT_EQ(Profile().team, starters) << "even before the roster exists";

    const std::vector<int> bench = Recruit();
    // A list of two is no complete team, so the next edit starts again from the starting team and
    // bench[0] and bench[1] are lost. The edit with an unowned unit changes nothing.
    Profile().team = {bench[0], bench[1]};
    Profile().SetTeamIdx(bench[2]);
    Profile().SetTeamIdx(Unowned(WS).idx);
    EXPECT_THAT(Profile().team, ElementsAre(starters[0], starters[1], bench[2]));

    // Equal stats make the bench tie with the starter, and the extra 5 points let bench[1] alone
    // win its position. The unowned SSS unit must be passed over in spite of its grade.
    for (const int idx : bench) Unit(idx).status = Unit(starters[0]).status;
    Unit(bench[1]).status[0] += 5;
    Unowned(WS).SetGrade(eGrade::SSS);
    Profile().SetBestTeam();
    EXPECT_THAT(Profile().team, ElementsAre(starters[0], bench[1], starters[2])) << "a tie keeps the earlier unit";
}

TEST_F(TeamsTest, BonusesReachOnlyTheirPositionAndAreTruncatedOneByOne) {
    using Bonus = eStatusAndAiRateType;
    UserInfo& profile = Profile();
    const auto attack = [&](ePositionType at) { return profile.GetTeamUnitStatus(at, eStatusType::ATK, false, 0); };
    const auto rate = [&](eAiRateType type) { return profile.GetTeamUnitAiRate(MB, type, false, 0); };
    const UserUnitInfo& spiker = Unit(starters[0]);
    const UserUnitInfo& blocker = Unit(starters[1]);
    // These rates are read before any claim and serve as the baseline for the checks below.
    const float feint = rate(eAiRateType::PAINT);
    const float quick = rate(eAiRateType::FAST_ATK);

    // Max as the position means that the bonus reaches every position.
    Claim(Max, Bonus::STATUS_ATK, 1.9f, 7);
    Claim(MB, Bonus::AIRATE_PAINT, 2.9f, 10);
    Claim(MB, Bonus::AIRATE_FAST_ATK, 0.25f, 100);
    Claim(Max, Bonus::STATUS_ATK, 50, 1000);
    // The last claim stays in the tables but counts as not collected, so its 50 attack and 1000
    // power must not show up anywhere.
    profile.collection.back() = 0;

    EXPECT_EQ(attack(WS), spiker.atk() + 1);
    // The PAINT bonus ends up in the blocker's attack and leaves the PAINT rate alone. Each value
    // is cut separately, so 1.9 and 2.9 add 1 + 2 = 3, while cutting their sum of 4.8 would add 4.
    EXPECT_EQ(attack(MB), blocker.atk() + 1 + 2);
    EXPECT_EQ(rate(eAiRateType::PAINT), feint);
    // Rates keep their fraction, unlike stats.
    EXPECT_EQ(rate(eAiRateType::FAST_ATK), quick + 0.25f);
    EXPECT_EQ(profile.GetTeamUnitPower(WS, false, 0), spiker.power() + 7);
    // The blocker collects 7 from the bonus for all positions plus 10 and 100 from its own, even
    // though the first of those went into attack.
    EXPECT_EQ(profile.GetTeamUnitPower(MB, false, 0), blocker.power() + 117);
}

TEST_F(TeamsTest, AbilitiesRaiseStatsAndPowerWhichIsTruncatedOnlyAtTheEnd) {
    std::vector<UnitPowerScaleData> scales(kPositionCount);
    scales[0].AtkRatio = 0.5f;
    scales[0].SpdRatio = 0.25f;
    UseTable(scales);
    const UnitAbilityData& ability = *DataManagerQD::GetTable<UnitAbilityData>().FindIf(
        [](const auto& row) { return row.StatusType == eStatusAndAiRateType::STATUS_JMP; });
    UserUnitInfo& unit = Unit(starters[0]);
    unit.status = {101, 100, 100, 103};
    // Attack gives 101 * 0.5 = 50.5 and speed 103 * 0.25 = 25.75, together 76.25. Cutting each
    // part first would give 75.
    EXPECT_EQ(unit.power(), 76);

    // The same ability may fill two slots and counts twice, locked or not.
    unit.ability = {{ability.idx, true}, {ability.idx, false}};
    EXPECT_EQ(unit.power(), static_cast<int>(76.25 + 2 * ability.Power));
    // Stats differ from power here: each ability's value is cut to a whole number before it is
    // added.
    EXPECT_EQ(Profile().GetTeamUnitStatus(WS, eStatusType::JMP, false, 0),
              100 + 2 * static_cast<int>(ability.StatusValue));
}

TEST_F(TeamsTest, ANewPlayersSnapshotIsCompleteAndReadsBack) {
    Service<Preferences>().SetString("NickName", "Ace");
    const PvpInfo snapshot = Profile().GetPvpInfo().value();
    EXPECT_EQ(UnitsOf(snapshot), starters);
    // The starters were never dressed, so the snapshot has to fall back to their base costume.
    EXPECT_EQ(snapshot.unitInfos[1].costume, Unit(starters[1]).cosBaseInfo().GetCostume_IdxList());
    EXPECT_EQ(snapshot.power, Unit(starters[0]).power() + Unit(starters[1]).power() + Unit(starters[2]).power());

    const std::string json = Profile().GetPvpInfo_Str();
    // The pattern fixes the order of the fields as well as their names.
    EXPECT_THAT(json,
                testing::ContainsRegex(R"(^."rank":0,"name":"Ace","nation":"us","power":[0-9]+,"unitInfos":..)"
                                       R"("unitIdx":[0-9]+,"grade":[0-6],"costume":.*"status":.*"rate":.*"power":)"));
    EXPECT_EQ(PvpInfo::Parse(json, 1), snapshot);
}

TEST_F(TeamsTest, AThreeTeamGameReadsTheLadderTeamsAndNeedsAllNine) {
    const std::vector<int> second = Recruit();
    const std::vector<int> third = Recruit();
    // The extra points make this blocker's stats distinguishable, so the last check can tell which
    // unit was copied.
    Unit(second[1]).status[1] += 15;
    Profile().matchTeams = {third};
    Profile().multiTeam = {starters, second};
    // Before the mode is PVP3 the search uses matchTeams: third is team 0 there and its last unit
    // sits in slot 2. The teams in multiTeam are not seen.
    EXPECT_EQ(Profile().GetAlreadyTeams(third[2]), (TeamSlot{0, 2}));
    EXPECT_FALSE(Profile().IsAlreadyTeams(second[1]));

    Game().PlayInGameType = eInGameType::PVP3;
    EXPECT_EQ(Profile().GetAlreadyTeams(second[1]), (TeamSlot{1, 1}));
    EXPECT_EQ(Profile().GetTeamUnitPower(MB, true, 1), Unit(second[1]).power());
    // Two teams are not enough, so there is no snapshot and the text form is the JSON word null.
    EXPECT_EQ(Profile().GetPvpInfo_Str(), "null");
    Profile().multiTeam.push_back({third[0], -1, third[2]});
    EXPECT_FALSE(Profile().GetPvpInfo());
    Profile().multiTeam.back() = third;
    const PvpInfo snapshot = Profile().GetPvpInfo().value();
    ASSERT_EQ(snapshot.unitInfos.size(), 9u);
    // Units are stored team after team, so entry 4 is team 1, slot 1.
    EXPECT_EQ(snapshot.unitInfos[4].status, Unit(second[1]).status);
}

TEST_F(TeamsTest, TheLeagueSnapshotCutsTeamsAtAGapAndLeavesCollectionsOutOfPower) {
    const std::vector<int> bench = Recruit();
    Claim(Max, eStatusAndAiRateType::STATUS_ATK, 4, 50);
    Profile().matchTeams = {{bench[0], -1, bench[2]}, starters};
    const PvpInfo snapshot = Profile().GetUserMatchPvpInfo();
    // The gap drops bench[2] behind it, but the following team is still read in full.
    EXPECT_THAT(UnitsOf(snapshot), ElementsAre(bench[0], starters[0], starters[1], starters[2]));
    EXPECT_EQ(snapshot.power, 0);
    // The collection's 50 power is missing from the unit, while its 4 attack is present in the
    // stats below.
    EXPECT_EQ(snapshot.unitInfos[0].power, Unit(bench[0]).power());
    EXPECT_EQ(snapshot.unitInfos[0].status[0], Unit(bench[0]).atk() + 4);
}

TEST_F(TeamsTest, AForeignSnapshotThatCouldNotBePlayedCountsAsNone) {
    const PvpInfo sound = Profile().GetPvpInfo().value();
    void (*const faults[])(PvpUnitInfo&) = {
        [](PvpUnitInfo& unit) { unit.unitIdx = -1; },
        [](PvpUnitInfo& unit) { unit.unitIdx = 9999; },
        [](PvpUnitInfo& unit) { unit.grade = eGrade::Max; },
        [](PvpUnitInfo& unit) { unit.status.pop_back(); },
        [](PvpUnitInfo& unit) { unit.status[2] = -400; },
        [](PvpUnitInfo& unit) { unit.rate.pop_back(); },
        [](PvpUnitInfo& unit) { unit.costume.pop_back(); },
        [](PvpUnitInfo& unit) { unit.costume[16] = 9999; },
        [](PvpUnitInfo& unit) { unit.costume[5] = unit.costume[0]; },
    };
    for (const auto fault : faults) {
        // Every fault starts from a fresh copy, so a refusal can be traced to that fault alone. It
        // hits the third unit, which a check of only the first would miss.
        PvpInfo snapshot = sound;
        fault(snapshot.unitInfos[2]);
        EXPECT_FALSE(PvpInfo::Parse(snapshot.Serialize(), 1)) << snapshot.Serialize();
    }
    EXPECT_FALSE(PvpInfo::Parse(sound.Serialize(), 3));
    for (const char* json : {"", "null", "{", "[]", "{}", R"({"unitInfos":[1,2,3]})"})
        EXPECT_FALSE(PvpInfo::Parse(json, 1));

    // An empty costume list is accepted and filled with the base set, whereas a list that is one
    // entry short was refused above.
    PvpInfo undressed = sound;
    undressed.unitInfos[0].costume.clear();
    EXPECT_EQ(PvpInfo::Parse(undressed.Serialize(), 1), sound);
}

}  // namespace
