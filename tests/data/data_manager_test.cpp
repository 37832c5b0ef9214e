/*
 * Checks how the manager turns table rows into settings, lookups, random draws and lists. A test
 * starts from the loaded tables, swaps in small ones through Use and then reads through Data,
 * whose first call builds the manager from whatever is set at that moment. Replacements therefore
 * have to come before a test's first read. Lookups in tables that were not replaced run against
 * the loaded rows, so those expectations depend on the game's own data.
 */
#include "data/data_manager.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::SizeIs;

class DataManagerTest : public EngineTest {
protected:
    DataManagerTest() { DataManagerQD::Load(); }

    // Replaces one of the game's tables; the manager is built on first use, after these.
    template <class Row>
    void Use(std::vector<Row> rows) {
        // Tables are set as a whole, so one is replaced in a copy of the current set; a second Use
        // keeps what the first put in.
        GameTables tables = DataManagerQD::Tables();
        tables.Set(std::move(rows));
        DataManagerQD::SetTables(tables);
    }

    static DataManager& Data() { return DataManager::Instance(); }
};

TEST_F(DataManagerTest, MetaParametersComeFromTheirRowAndColumn) {
    // Parameter c of row r is 10 r + c.
    std::vector<MetaData> rows(29);
    // Columns count from 1 but Param from 0: row 7, column 1 puts "71" into Param[0]. An expected
    // number below thus names the cell it was read from.
    for (int row = 0; row < 29; ++row) {
        for (int column = 1; column <= 6; ++column) rows[row].Param[column - 1] = std::to_string(10 * row + column);
    }
    Use(rows);
    // A bundle spans three neighbouring cells: bundle(114) expects type 114, then 115 and the
    // amount 116, from columns 4 to 6 of row 11.
    const auto bundle = [](int first) { return MoneyInfo({static_cast<eMoneyType>(first), first + 1}, first + 2); };

    const DataManager& data = Data();
    EXPECT_THAT(data.meta_initMemberIdxList, ElementsAre(1, 2, 3));
    EXPECT_EQ(data.meta_shopList.at(5).gemPrice, 62);
    EXPECT_EQ(data.meta_gachaNormal1Info.price, bundle(71));
    EXPECT_EQ(data.meta_gachaTimeReward_GoldInfo.gain, bundle(114));
    EXPECT_EQ(data.meta_gachaSpecialTimeReward_AdsInfo, bundle(271));
    EXPECT_EQ(data.meta_challengeTime.at(1).end, 134);
    EXPECT_EQ(data.meta_adsTimeRewardInfo.at(5), bundle(191));
    EXPECT_EQ(data.meta_unitAbilityPriceList.at(2), MoneyInfo(static_cast<eMoneyType>(201), 204));
    EXPECT_THAT(data.meta_initCurrency, ElementsAre(241, 242));
    EXPECT_EQ(data.GetMetaPvpStaminaGemPrice(1), 263);
    EXPECT_EQ(data.GetMetaPvpStaminaAdsCount(3), 284);
    EXPECT_EQ(data.GetMetaPvpStaminaMax(2), 0);
}

// Two costumes share a key, so the first read throws. The second read does not build again: it
// returns the manager as far as it got, with ball effects filled and missions still empty.
TEST_F(DataManagerTest, ABadRowStopsTheBuildOnce) {
    Use<CostumeData>({{.idx = 0, .Key = "twin"}, {.idx = 1, .Key = "twin"}});
    EXPECT_THROW(Data(), Error);
    EXPECT_NE(Data().GetBallFxData(eBallPhysicsDataKey::SLIDING), nullptr);
    EXPECT_THAT(Data().GetMissionDataDic(), IsEmpty());
}

TEST_F(DataManagerTest, RangesIncludeBothEndsAndThresholdsTakeTheLastRowReached) {
    Use<StatSpeedData>({{.idx = 0, .StatusMin = 0, .StatusMax = 9}, {.idx = 1, .StatusMin = 9, .StatusMax = 20}});
    Use<JumpTeamHPmaxData>(
        {{.SJumpStatus = 0, .Maxhp = 1}, {.SJumpStatus = 50, .Maxhp = 2}, {.SJumpStatus = 100, .Maxhp = 3}});
    EXPECT_EQ(Data().GetStatSpeedData(0)->idx, 0);
    EXPECT_EQ(Data().GetStatSpeedData(20)->idx, 1);
    EXPECT_EQ(Data().GetStatSpeedData(21), nullptr);
    // Both ranges contain 9, so no single row answers for it. The second attempt shows that the
    // error comes again and is not replaced by a result.
    for (int attempt = 0; attempt < 2; ++attempt) EXPECT_THROW(Data().GetStatSpeedData(9), Error);
    EXPECT_EQ(Data().GetStatDefRateData(0, 2)->HpType, 2);
    EXPECT_EQ(Data().GetStatDefRateData(0, 3), nullptr);

    // Below the lowest threshold the answer is 0. A status of 99 still takes the row for 50, while
    // 100 already takes its own.
    EXPECT_EQ(Data().StatJumpTeamHpMaxData(-1), 0);
    EXPECT_EQ(Data().StatJumpTeamHpMaxData(99), 2);
    EXPECT_EQ(Data().StatJumpTeamHpMaxData(100), 3);
}

TEST_F(DataManagerTest, OpponentsFollowTheLastMatchingRangeAndRewardsTheFirst) {
    Use<PvpMatchRangeData>({
        {.TeamCount = 1,
         .RankRangeMin = 1,
         .RankRangeMax = 100,
         .ChooseRange = -3,
         .RewardAmount = 7,
         .RewardAmount1 = 70},
        {.TeamCount = 1, .RankRangeMin = 50, .RankRangeMax = 150, .ChooseRange = -10, .RewardAmount = 5},
        {.TeamCount = 1, .RankRangeMin = 1001, .RankRangeMax = 1001, .ChooseRange = -2, .RewardAmount = 1},
    });
    // Rank 60 lies in the first two ranges and the later one counts: -10 allows ranks 50 to 59, of
    // which five are drawn. Finding no neighbours out of order proves them strictly rising, hence
    // without repeats.
    const std::vector<int> ranks = Data().GetPvpMatchRange(60, 1);
    EXPECT_THAT(ranks, AllOf(SizeIs(5), Each(AllOf(Ge(50), Le(59)))));
    EXPECT_EQ(std::ranges::adjacent_find(ranks, std::greater_equal()), ranks.end());
    EXPECT_THAT(Data().GetPvpMatchRange(20, 1), ElementsAre(17, 18, 19));
    // Rank 0 is treated as 1001, so the third row applies: 1001 - 2 = 999, up to 1000.
    EXPECT_THAT(Data().GetPvpMatchRange(0, 1), ElementsAre(999, 1000));

    // No rank above the top of the board, and none without a row.
    EXPECT_THAT(Data().GetPvpMatchRange(2, 1), ElementsAre(1));
    EXPECT_THAT(Data().GetPvpMatchRange(1, 1), IsEmpty());
    EXPECT_THAT(Data().GetPvpMatchRange(60, 3), IsEmpty());

    // Rewards take the first matching row, with 7 and 70, not the second with 5. The retry reward
    // is 70 * 4 = 280 and the retry price 7 * 3 = 21.
    EXPECT_EQ(Data().GetPvpMatchReward(60, 1), 7);
    EXPECT_EQ(Data().GetPvpMatchReward(500, 1), 0);
    EXPECT_EQ(Data().GetPvpRetryReward2(2, 60, 1), 280);
    EXPECT_EQ(Data().GetPvpRetryPrice(3, 60, 1), 21);
}

TEST_F(DataManagerTest, DrawsFollowTheirWeights) {
    Use<GachaData>({{.PieceIdx = 1, .PieceCount = 5, .Rate = 3},
                    {.PieceIdx = 2, .Rate = 0},
                    {.PieceIdx = 3, .Rate = 1},
                    {.GachaType = eGachaType::SPECIAL}});
    Use<UnitAbilityData>(
        {{.idx = 0, .PositionType = ePositionType::S, .Rate = 9}, {.idx = 1, .Rate = 0}, {.idx = 2, .Rate = 1}});

    const std::vector<MoneyInfo> draws = Data().GetGachaData_MoneyInfo(eGachaType::NORMAL, 2000);
    // Weights 3 and 1 give this piece three quarters of 2000 draws, 1500. The standard deviation
    // is about 19, so 80 allows roughly four of them.
    EXPECT_NEAR(std::ranges::count(draws, MoneyInfo({eMoneyType::UNIT_PIECE, 1}, 5)), 1500, 80);
    EXPECT_THAT(Data().GetGachaDataList(eGachaType::NORMAL), SizeIs(2));
    EXPECT_THAT(Data().GetGachaDataList(eGachaType::SPECIAL), IsEmpty());
    EXPECT_THROW(Data().GetGachaData_MoneyInfo(eGachaType::SPECIAL, 1), Error);

    // For WS only idx 2 can come up: idx 0 has the largest weight but belongs to S, and idx 1 has
    // weight zero.
    EXPECT_THAT(Data().RunUnitAbility(ePositionType::WS, 3), ElementsAre(2, 2, 2));
    EXPECT_THROW(Data().RunUnitAbility(ePositionType::MB, 1), Error);
}

TEST_F(DataManagerTest, CalendarsAndPagesKeepTheirRowsInOrder) {
    Use<Attendance7Data>({{.Choices = {{{.Value = 1, .Rate = 0},
                                        {.MoneyType = eMoneyType::GEM, .Value = 2, .Rate = 4},
                                        {.Value = 3, .Rate = 0}}}}});
    Use<AttendanceTimeData>({{.idx = 0, .MoneyType = eMoneyType::GEM},
                             {.idx = 1, .MoneyType = eMoneyType::TICKET},
                             {.idx = 2},
                             {.idx = 3, .MoneyType = eMoneyType::GEM}});
    Use<HowToPlayData>({{.idx = 0, .ControlType = 2}, {.idx = 1, .ControlType = 0}, {.idx = 2, .ControlType = 2}});

    // One draw could hit the gem by luck; twenty in a row show that choices with a rate of zero
    // stay out.
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(Data().GetAttendance7Data_MoneyInfo(0), MoneyInfo(eMoneyType::GEM, 2));
    }
    EXPECT_THROW(Data().GetAttendance7Data_MoneyInfo(1), Error);
    const auto idxOf = [](const auto& rows) {
        std::vector<int> positions;
        for (const auto* row : rows) positions.push_back(row->idx);
        return positions;
    };
    EXPECT_THAT(idxOf(Data().AttendanceTimeGemData), ElementsAre(0, 3));
    EXPECT_THAT(idxOf(Data().AttendanceTimeGoldData), ElementsAre(2));
    EXPECT_THAT(idxOf(Data().GetHowToPlayDataDic().at(2)), ElementsAre(0, 2));
}

TEST_F(DataManagerTest, GroupsAnswerForWhatTheyLack) {
    Use<CostumeData>({{.idx = 0, .Key = "a", .PartsType = "ACC_KNEE"}, {.idx = 1, .Key = "b", .PartsType = "cape"}});
    EXPECT_THAT(Data().GetCostumeDataList_MainPart(eCostumeMainPartsType::MAIN_ACC_BOT), ElementsAre(testing::Key(0)));
    EXPECT_THAT(Data().GetCostumeDataList_MainPart(eCostumeMainPartsType::MAIN_HAIR), ElementsAre(testing::Key(1)));
    // No row here belongs to this group, and it answers with the whole table instead of an empty
    // list.
    EXPECT_THAT(Data().GetCostumeDataList_MainPart(eCostumeMainPartsType::MAIN_ACC_TOP), SizeIs(2));
    EXPECT_EQ(Data().GetCostumeData("c"), nullptr);

    EXPECT_EQ(Data().GetMissionData(eMissionCycleType::WEEK, 5)->MissionType, eMissionType::ALL_WEEK);
    EXPECT_EQ(Data().GetMissionData(eMissionCycleType::WEEK, 6), nullptr);
    EXPECT_THROW(Data().GetMissionData(eMissionCycleType::WEEK, -1), Error);
    EXPECT_THROW(Data().GetRankingRewardDataList(2), Error);
    EXPECT_THROW(Data().GetBallPhysicsInfoGroup(eBallPhysicsDataKey::Max), Error);
}

// A player who buys each starting unit a stat level after every stage, and saves every gem.
TEST_F(DataManagerTest, TheFirstChapterPaysForAnUpgradeAfterEveryStageAndForATenDraw) {
    const UnitGradeData& grade = DataManagerQD::GetTable<UnitGradeData>().At(0);
    int gold = Data().meta_initCurrency[0];
    int gems = Data().meta_initCurrency[1];
    for (int idx = 0; idx < 10; ++idx) {
        const StageData& stage = DataManagerQD::GetTable<StageData>().At(idx);
        (stage.Reward_type_first == eMoneyType::GEM ? gems : gold) += stage.Reward_count_first;
        // One level for each position costs more after each stage: the factor runs from 1 to 10,
        // 55 times the base cost in all. Changed rewards or costs in the tables can fail this
        // test.
        gold -= kPositionCount * (idx + 1) * grade.Stat_add_cost;
        EXPECT_GE(gold, 0) << "after stage " << idx;
    }
    EXPECT_GE(gems, Data().meta_gachaNormal10Info.price.GetMoneyValue());
}

}  // namespace
