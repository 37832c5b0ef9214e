/*
 * Checks the collection window against a small table of its own, so that order, sums and rates can
 * be worked out by hand. The fixture installs five collections with known bonuses, Complete makes
 * the units of one meet its terms, and Listed reads the order on screen. The one test claims two
 * of them and follows the effect through the bonus list and the tabs.
 */
#include "lobby/collection/collection_popup.h"
#include "lobby/rewards/rewards_test.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Five collections, each of units 3n to 3n + 2 at grade A.
class CollectionWindowTest : public RewardsTest {
protected:
    CollectionWindowTest() {
        using enum eStatusAndAiRateType;
        const CollectionBonus bonuses[] = {
            {ePositionType::WS, STATUS_ATK, 2},    {ePositionType::MB, STATUS_DEF, 4},
            {ePositionType::WS, STATUS_ATK, 0.5f}, {ePositionType::Max, AIRATE_BLOCKING, 0.05f},
            {ePositionType::S, STATUS_SPD, 1},
        };
        std::vector<CollectionData> collections(std::size(bonuses));
        std::vector<CollectionStatusData> rows(std::size(bonuses));
        for (int i = 0; i < std::ssize(bonuses); ++i) {
            CollectionData& set = collections[i];
            // Starts from the real row, so fields not set here keep their values, and then puts in
            // its own units, grade and bonus.
            set = DataManagerQD::GetTable<CollectionData>().At(i);
            std::tie(set.UnitIdx1, set.UnitIdx2, set.UnitIdx3) = std::tuple(3 * i, 3 * i + 1, 3 * i + 2);
            set.UnitGrade1 = set.UnitGrade2 = set.UnitGrade3 = eGrade::A;
            // Links collection i to bonus row i. Both get the same number, so the pairs follow the
            // order of the list above.
            set.CollectionStatusIdx = rows[i].idx = i;
            rows[i].PositionType = bonuses[i].position;
            rows[i].StatusType = bonuses[i].kind;
            rows[i].StatusValue = bonuses[i].value;
        }
        // Works on a set of tables taken from the current ones, so the others stay as they are
        // when the two new ones are installed.
        GameTables tables = DataManagerQD::Tables();
        tables.Set<CollectionData>(collections);
        tables.Set<CollectionStatusData>(rows);
        DataManagerQD::SetTables(tables);
    }

    // Gives the three units both ownership and grade A. Collection 4, for example, takes units 12,
    // 13 and 14.
    static void Complete(int collection) {
        for (int member = 0; member < 3; ++member) {
            UserUnitInfo& unit = *Profile().GetUnitInfo(3 * collection + member);
            unit.isOwned = true;
            unit.SetGrade(eGrade::A);
        }
    }
    // The window must be open, since its rows are read from it.
    static std::vector<int> Listed() {
        std::vector<int> listed;
        for (const auto* row : Windows().GetOpened<CollectionPopup>()->Collections()) listed.push_back(row->idx);
        return listed;
    }
};

TEST_F(CollectionWindowTest, ClaimsAreSummedSortedFilteredAndHighlighted) {
    for (const int collection : {0, 2, 3, 4}) Complete(collection);
    // Unit 14 is the last member of collection 4. Below grade A it no longer counts, which leaves
    // that collection at 2 / 3.
    Profile().GetUnitInfo(14)->SetGrade(eGrade::B);
    Profile().SetCollection(0, true);
    Enter("btnCollection");
    // Those ready to claim come first (2, 3), then the unfinished ones (1, 4), then those already
    // claimed (0).
    EXPECT_THAT(Listed(), ElementsAre(2, 3, 1, 4, 0));
    EXPECT_THAT(drive::TextsOf("lblProgress"), UnorderedElementsAre("0 / 3", "2 / 3"));
    // The bonus of collection 0 was claimed before the window opened, so it is listed without the
    // highlight.
    EXPECT_FALSE(Shows("scrStatus/pnlEffect"));

    // Claims the first row, collection 2, whose 0.5 joins the 2 of collection 0 to make "Attack
    // +2.5". The next press claims collection 3.
    Press("btnGet");
    EXPECT_TRUE(Shows("scrStatus/pnlEffect"));
    Press("btnGet");
    EXPECT_TRUE(IsSaved());
    EXPECT_THAT(drive::TextsOf("scrStatus/lblStatus"), UnorderedElementsAre("Block rate  +5%", "Attack  +2.5"));
    // The bonus for the whole team leads the list, although it was claimed last.
    EXPECT_EQ(Windows().GetOpened<CollectionPopup>()->Bonuses().front().position, ePositionType::Max);
    EXPECT_THAT(Listed(), ElementsAre(1, 4, 0, 2, 3));
    RunSeconds(2);
    EXPECT_FALSE(Shows("scrStatus/pnlEffect"));

    // A position's tab lists its collections whether claimed or not, but the rate counts the
    // claimed ones, and over all five. So tabMB lists collection 1 and still reads 0/5.
    const std::tuple<const char*, std::vector<int>, const char*> tabs[] = {
        {"tabClear", {0, 2, 3}, "3/5"}, {"tabTeam", {3}, "1/5"}, {"tabWS", {0, 2}, "2/5"},
        {"tabMB", {1}, "0/5"},          {"tabS", {4}, "0/5"},
    };
    for (const auto& [tab, listed, rate] : tabs) {
        Tap(tab);
        EXPECT_EQ(Listed(), listed) << tab;
        EXPECT_EQ(TextOf("lblAchievementRate"), rate) << tab;
    }
}

}  // namespace
