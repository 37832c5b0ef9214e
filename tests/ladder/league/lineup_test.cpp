/*
 * Plays the league's lineup window through its buttons and checks the teams that result, in the
 * live profile and in the saved one. The fixture cuts the roster to nine units of one grade, three
 * for a position, so that the order of the pool and the automatic choice follow from the index.
 * The tests change grades or ownership before they act, which gives the choice a known favourite
 * or a gap.
 */
#include "engine/widgets/button.h"
#include "ladder/league/league_test.h"
#include "ladder/league/lineup/user_match_pool_panel.h"
#include "ui/popups/common_popup.h"

namespace {

using Teams = UserRecord::TeamList;
// -1 marks a free slot.
const std::vector<int> kEmpty = {-1, -1, -1};

class LineupTest : public LeagueTest {
protected:
    // Only the first nine, all of one grade: those of a position are equally strong.
    LineupTest() {
        // Nine units fill three teams exactly, with none to spare.
        for (UserUnitInfo& unit : Profile().userUnitInfos) {
            unit.isOwned = unit.idx < 9;
            unit.SetGrade(eGrade::C);
        }
    }

    static std::vector<int> Pool() {
        std::vector<int> units;
        for (const auto& card : Windows().GetOpened<UserMatchPopup>()->Owner().GetAllInChildren<UserMatchUnitItem>()) {
            units.push_back(card->unitIdx);
        }
        return units;
    }
};

TEST_F(LineupTest, AutoTakesTheStrongestFreeUnitsAndStopsAtTheFirstGap) {
    Profile().GetUnitInfo(6)->SetGrade(eGrade::A);
    // This leaves unit 1 alone for MB. Team 0 takes it, and team 1 ends after its WS: its last
    // slot stays at -1 although units 5 and 8 are free.
    Profile().GetUnitInfo(4)->isOwned = Profile().GetUnitInfo(7)->isOwned = false;
    OpenLineup(3);
    Tap("btnAuto");
    EXPECT_EQ(TakeToast(), Text("UI_UserMatchTeamNeed"));
    EXPECT_EQ(Saved()->matchTeams, (Teams{{6, 1, 2}, {0, -1, -1}, kEmpty}));

    Profile().GetUnitInfo(4)->isOwned = Profile().GetUnitInfo(7)->isOwned = true;
    Tap("btnAuto");
    EXPECT_EQ(TakeToast(), Text("UI_UserMatch_Team_Complate"));
    EXPECT_EQ(Saved()->matchTeams, (Teams{{6, 1, 2}, {0, 4, 5}, {3, 7, 8}}));
    int power = 0;
    for (int unit = 0; unit < 9; ++unit) power += Profile().GetUnitInfo(unit)->power();
    EXPECT_EQ(TextOf("UserMatchPopup/lblPower"), std::to_string(power));
}

TEST_F(LineupTest, ThePoolLeadsThroughTheEmptySlotsOfATeam) {
    Profile().GetUnitInfo(4)->SetGrade(eGrade::A);
    OpenLineup(3);
    Press("_btnMB");
    // Unit 4 leads by its grade; 1 and 7 are equal and stay in index order.
    EXPECT_THAT(Pool(), ElementsAre(4, 1, 7));
    EXPECT_TRUE(Shows("_imgCursorMB"));
    EXPECT_FALSE(Shows("_btnMatch"));
    Press("_btnSelect");
    EXPECT_THAT(Pool(), ElementsAre(0, 3, 6));
    Press("_btnSelect");
    Press("_btnSelect");
    EXPECT_EQ(Saved()->matchTeams, (Teams{{0, 4, 2}, kEmpty, kEmpty}));
    EXPECT_FALSE(Shows("_userMatchPoolPanel") || Shows("dimmed") || Shows("_imgCursorSE"));

    // Going to a filled slot and closing the pool without a choice leaves that slot at -1.
    Press("_btnWS2");
    Press("_btnClose");
    EXPECT_THAT(Profile().matchTeams[0], ElementsAre(-1, 4, 2));
}

TEST_F(LineupTest, AUnitLeavesAnotherTeamOnlyAfterAYesEvenOneThatIsNotShown) {
    // The units sit in team index 3, beyond the three teams that the window is opened for.
    Profile().matchTeams = {kEmpty, kEmpty, kEmpty, {0, 1, 2}};
    OpenLineup(3);
    Press("_btnWS");
    EXPECT_EQ(TextOf("_lblAlready"), "Team 4");
    Press("_btnSelect");
    Press("btnNo");
    EXPECT_EQ(Profile().matchTeams[0], kEmpty);
    Press("_btnSelect");
    Press("btnYes");
    EXPECT_EQ(Saved()->matchTeams, (Teams{{0, -1, -1}, kEmpty, kEmpty, {-1, 1, 2}}));
    EXPECT_FALSE(Shows("_userMatchPoolPanel"));
}

TEST_F(LineupTest, EmptyingTouchesOnlyTheTeamsInUseAndIsNotSaved) {
    FillTeams(Profile().matchTeams, 4);
    // Gives the stored copy full teams, so that a save made by the emptying would show in it as
    // -1.
    Game().Save();
    OpenLineup(3);
    Press("btnEmpty");
    Press("btnYes");
    EXPECT_EQ(Profile().matchTeams, (Teams{kEmpty, kEmpty, kEmpty, {9, 10, 11}}));
    EXPECT_THAT(Saved()->matchTeams[0], ElementsAre(0, 1, 2));
}

TEST_F(LineupTest, TheLaddersEditorHasItsOwnLineupAndNoLeagueParts) {
    Game().PlayInGameType = eInGameType::PVP3;
    // A single league team serves as a marker: the editor must write to multiTeam and leave this
    // list at size 1.
    FillTeams(Profile().matchTeams, 1);
    OpenLineup(3, true);
    int closings = 0;
    Windows().GetOpened<UserMatchPopup>()->onClose = [&] { ++closings; };
    EXPECT_FALSE(Shows("_btnMatch") || Shows("_rewardInfo") || Shows("priceInfo"));
    Tap("btnAuto");
    TakeToast();
    EXPECT_EQ(Profile().multiTeam, (Teams{{0, 1, 2}, {3, 4, 5}, {6, 7, 8}}));
    EXPECT_EQ(Profile().matchTeams.size(), 1u);
    PressBack();
    EXPECT_EQ(closings, 1);
}

}  // namespace
