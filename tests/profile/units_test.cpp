/*
 * Tests what a player can do with single units: grade them up, buy and reset stat levels, roll
 * abilities, dress them, and use them for league rooms and collections. Almost every action is
 * tried first where it must be refused and then with exactly enough gold, gems or pieces, so a
 * balance of zero afterwards proves the price. The fixture's unit is a reference into the
 * profile's roster and shows each change at once.
 */
#include "profile/profile_test.h"
#include "services/remote_config/remote_config_manager.h"

namespace {

class UnitsTest : public ProfileTest {
protected:
    // The unit's base stats with `levels` more on attack.
    std::vector<int> Raised(int levels) const {
        // One level is worth 5 points. The base comes from the unit's grade at the time of the
        // call, so after a grade change the same call returns the new grade's stats.
        std::vector<int> stats(kStatusCount, unit.gradeData().Stat_basic);
        stats[0] += 5 * levels;
        return stats;
    }

    UserUnitInfo& unit = Unit(Starter(ePositionType::WS));
};

TEST_F(UnitsTest, TheRosterGrowsToTheTableWithoutMovingItsRecords) {
    const int count = DataManagerQD::GetTable<UnitData>().Count();
    // Cuts the roster right behind the fixture's unit, so the records after it must be created
    // again while the reference stays valid.
    Profile().userUnitInfos.resize(unit.idx + 1);
    EXPECT_EQ(Profile().GetUnitInfo(-1), nullptr);
    EXPECT_EQ(Profile().GetUnitInfo(count), nullptr);
    EXPECT_EQ(Profile().GetUnitInfo(unit.idx), &unit);
    // The recreated records are not owned; only the three starters are.
    EXPECT_EQ(std::ranges::count(Profile().userUnitInfos, true, &UserUnitInfo::isOwned), 3);
    const UserUnitInfo& last = Unit(count - 1);
    EXPECT_EQ(last.grade, last.originGrade());
    EXPECT_EQ(last.spd(), last.gradeData().Stat_basic);
}

TEST_F(UnitsTest, GradingUpPaysTheOldGradesPriceAndDropsBoughtLevels) {
    // This is the row of the grade before the change, and it stays that row when the unit moves
    // on.
    const UnitGradeData& old = unit.gradeData();
    unit.status = Raised(2);
    unit.piece = old.Piece - 1;
    SetWallet(old.Gradeup_cost, 0);
    EXPECT_FALSE(Profile().UnitInfo_GradeUp(unit.idx, false));

    // One piece short plus two makes one more than the price, so exactly one piece remains.
    unit.piece += 2;
    EXPECT_TRUE(Profile().UnitInfo_GradeUp(unit.idx, false));
    EXPECT_EQ(unit.gradeData().idx, old.idx + 1);
    EXPECT_EQ(unit.status, Raised(0));
    EXPECT_EQ(unit.piece, 1);
    EXPECT_EQ(Profile().GetGold(), 0);
    EXPECT_EQ(analytics.events.back().Text("tag"), "Use");
    // The log entry already carries the new grade's name.
    EXPECT_EQ(analytics.events.back().Text("reason_detail"), unit.unitData().Name + "_" + NameOf(unit.grade));

    SetWallet(1'000'000, 0);
    unit.piece = 1000;
    // SSS has no next grade and Max is no grade, so both are refused despite ample gold and
    // pieces.
    for (const eGrade grade : {eGrade::SSS, eGrade::Max}) {
        unit.grade = grade;
        EXPECT_FALSE(Profile().UnitInfo_GradeUp(unit.idx, true));
    }
}

TEST_F(UnitsTest, StatLevelsArePricedWithTheHalvingFirst) {
    std::vector<UnitGradeData> grades(kGradeCount);
    for (UnitGradeData& grade : grades) {
        grade.Stat_basic = 100;
        grade.Stat_max = 120;
        grade.Stat_max_level = 5;
        grade.Stat_add_cost = 5;
    }
    UseTable(grades);
    // Must follow UseTable, since setting the grade gives the unit its stats from the new rows,
    // 100 each.
    unit.SetGrade(eGrade::D);
    const std::pair<std::vector<int>, int> cases[] = {
        {{105, 100, 100, 100}, 5},  {{105, 100, 105, 100}, 14}, {{120, 100, 100, 105}, 75},
        {{120, 100, 100, 110}, -1}, {{125, 100, 100, 100}, -1}, {{110, 95, 100, 100}, -1},
        {{106, 100, 100, 100}, -1}, {{100, 100, 100, 100}, -1}, {{105, 100, 100}, -1},
    };
    for (const auto& [target, cost] : cases) {
        EXPECT_EQ(Profile().UnitInfo_StatUp_Cost(unit.idx, target), cost) << testing::PrintToString(target);
    }

    SetWallet(14 + Data().meta_unitStatusResetPrice, 0);
    // With no level bought there is nothing to reset, and the refusal must cost nothing, or the
    // later payments would fail.
    EXPECT_FALSE(Profile().UnitInfo_StatReset(unit.idx, false));
    EXPECT_TRUE(Profile().UnitInfo_StatUp(unit.idx, Raised(2), false));
    EXPECT_EQ(unit.GetRemainStatUpLevel(), 3);
    EXPECT_FALSE(Profile().UnitInfo_StatUp(unit.idx, Raised(1), false)) << "levels are not sold back";
    EXPECT_TRUE(Profile().UnitInfo_StatReset(unit.idx, false));
    EXPECT_EQ(unit.status, Raised(0));
    EXPECT_EQ(Profile().GetGold(), 0);
}

TEST_F(UnitsTest, TheFirstAbilityRollIsFreeAndLocksRaiseThePrice) {
    SetWallet(0, 0);
    EXPECT_FALSE(Profile().ResetAbility(Unowned(ePositionType::S).idx, false));
    ASSERT_TRUE(Profile().ResetAbility(unit.idx, false));
    ASSERT_EQ(unit.ability.size(), 3u);
    // The wallet is empty, so a refusal here shows that only the first roll was free.
    EXPECT_FALSE(Profile().ResetAbility(unit.idx, false));

    unit.ability[1].isLocked = true;
    const AbilitySlot kept = unit.ability[1];
    for (int roll = 0; roll < 5; ++roll) {
        // The price list is indexed by the number of locked slots, one in this case. Each round
        // adds exactly one price, so a wrong charge leaves money over or stops a roll.
        Profile().AddMoney(Data().meta_unitAbilityPriceList[1]);
        ASSERT_TRUE(Profile().ResetAbility(unit.idx, false));
        EXPECT_EQ(unit.ability[1], kept);
    }
    EXPECT_EQ(Profile().GetGold() + Profile().GetGem(), 0);
    std::string detail = unit.unitData().Name + "_" + NameOf(unit.grade);
    for (const UnitAbilityData* row : Profile().GetAbilityList(unit.idx)) detail += "_" + NameOf(row->Grade);
    EXPECT_EQ(analytics.events.back().Text("reason_detail"), detail);

    SetWallet(1'000'000, 1'000'000);
    // With all three slots locked nothing is left to roll, so there is no price and no roll.
    unit.ability[0].isLocked = unit.ability[2].isLocked = true;
    EXPECT_FALSE(Profile().GetAbilityResetPrice(unit.idx));
    EXPECT_FALSE(Profile().ResetAbility(unit.idx, false));
}

TEST_F(UnitsTest, OnePiecesAndSeparatesReplaceEachOtherAndHairStaysOn) {
    using enum eCostumePartsType;
    const auto worn = [&](eCostumePartsType part) { return unit.costume.at(ToInt(part)); };
    // The numbers of these parts also serve as indexes of base costumes, which is why they can be
    // passed to EquipCostume.
    const int hair = ToInt(HAIR);
    const int onePiece = ToInt(OUTFIT_ONE);
    const int top = ToInt(OUTFIT_TOP);
    EXPECT_FALSE(Profile().EquipCostume(unit.idx, onePiece, false));

    Profile().SetCostumeOwned(onePiece, true);
    ASSERT_TRUE(Profile().EquipCostume(unit.idx, onePiece, false)) << "a unit that was never dressed";
    // The one-piece clears top and bottom, while the hair comes from the base set.
    EXPECT_THAT((std::array{worn(HAIR), worn(OUTFIT_TOP), worn(OUTFIT_BOT), worn(OUTFIT_ONE)}),
                ElementsAre(hair, -1, -1, onePiece));

    EXPECT_TRUE(Profile().EquipCostume(unit.idx, top, false));
    EXPECT_TRUE(Profile().EquipCostume(unit.idx, hair, true)) << "the base set needs no buying";
    // Putting on the top removes the one-piece but does not bring back a bottom. Equipping the
    // hair already worn leaves it on.
    EXPECT_THAT((std::array{worn(HAIR), worn(OUTFIT_TOP), worn(OUTFIT_BOT), worn(OUTFIT_ONE)}),
                ElementsAre(hair, top, -1, -1));
    EXPECT_EQ(unit.cosInfo().Cos_Outfit_Top, RowAt<CostumeData>(top).Key);

    // Equipping the worn top again takes it off, and the costume info then names the slot empty.
    EXPECT_TRUE(Profile().EquipCostume(unit.idx, top, true));
    EXPECT_EQ(unit.cosInfo().Cos_Outfit_Top, "empty");
}

TEST_F(UnitsTest, ACostumeIsSoldOnlyOnce) {
    const CostumeData& row = RowAt<CostumeData>(5);
    SetWallet(0, 0);
    EXPECT_FALSE(Profile().BuyCostume(row.idx, false));
    Profile().AddMoney(row.BuyMoneyType, 2 * row.BuyMoneyValue);
    EXPECT_TRUE(Profile().BuyCostume(row.idx, false));
    EXPECT_FALSE(Profile().BuyCostume(row.idx, false));
    // One price is left of two, so the second purchase was refused for ownership and not for lack
    // of money.
    EXPECT_EQ(Profile().GetGold() + Profile().GetGem(), row.BuyMoneyValue);
    EXPECT_EQ(analytics.Take().back(),
              fmt::format("resource|Get|Costume|{}|#{}||||#1|#1|||||Costume|", row.Key, row.idx));
}

TEST_F(UnitsTest, TheLeagueRoomIsTheHighestThatTheBestUnitReaches) {
    unit.grade = eGrade::SS;
    Unowned(ePositionType::S).grade = eGrade::SSS;
    EXPECT_EQ(Profile().MatchRank(), eGrade::D);
    RemoteConfigManager::Instance().userMatchConfig = {{"D", "B", "S", "SSS"}, {}};
    // The best owned unit is SS. There is no SS room in the list, so the next lower one, S, is
    // chosen. The unowned SSS unit does not open the SSS room.
    EXPECT_EQ(Profile().MatchRank(), eGrade::S);
}

TEST_F(UnitsTest, ACollectionNeedsAllThreeUnitsOwnedAtTheirGrades) {
    const CollectionData& row = RowAt<CollectionData>(1);
    Unit(row.UnitIdx1).grade = Unit(row.UnitIdx2).grade = eGrade::SSS;
    // The third unit has exactly the required grade, which is enough.
    Unit(row.UnitIdx3).grade = row.UnitGrade3;
    Unit(row.UnitIdx1).isOwned = Unit(row.UnitIdx3).isOwned = true;
    Unit(row.UnitIdx2).isOwned = false;
    EXPECT_THAT(Profile().GetCollectionCheck(1), ElementsAre(true, false, true));
    Profile().SetCollection(1, true);
    EXPECT_FALSE(Profile().GetCollection(1));

    Unit(row.UnitIdx2).isOwned = true;
    Profile().SetCollection(1, true);
    EXPECT_TRUE(Profile().GetCollection(1));
    // A single event is expected, so the refused attempt above logged nothing. Collection 1 is
    // reported as number 2.
    EXPECT_THAT(
        analytics.Take(),
        ElementsAre(testing::MatchesRegex(
            R"(achievement\|Achieve\|[0-9A-F]{12}\|UnitCollection\|\|UnitCollection_2\|UnitCollection_2\|1\|)")));
}

}  // namespace
