/*
 * Covers the team side of the lobby: the roster of units for a position, swapping one in, locked
 * units and the grade-up windows. Listed() reads the roster cards on screen, while Spiker()
 * answers for whichever unit holds the WS place, so it means another unit after a swap. Values
 * needed for comparison are therefore taken before the button that changes them is pressed.
 */
#include "data/gstring.h"
#include "lobby/main/main_lobby_test.h"
#include "lobby/units/unit_status_item.h"

namespace {

class LobbyTeam : public MainLobbyTest {
protected:
    // Collects the units behind the cards, in the order in which the cards are found below the
    // list. The pointers lead to the units themselves and not to copies, which is why they can be
    // compared with &Spiker().
    std::vector<const UserUnitInfo*> Listed() const {
        std::vector<const UserUnitInfo*> units;
        Object& list = *lobby->Owner().FindBelow("Content_UnitStatusItems");
        for (const UnitStatusItem* item : list.GetAllInChildren<UnitStatusItem>()) units.push_back(&item->UnitInfo());
        return units;
    }
};

TEST_F(LobbyTeam, TheRosterListsThePositionsOthersBestFirstAndSwapsOneIn) {
    Cheats().OwnUnitAndPiece();
    OpenLobby();
    Press("btnWS");
    const std::vector<const UserUnitInfo*> listed = Listed();
    // Stops the test on a short roster, because front() and the comparison of neighbours need
    // entries to work on.
    ASSERT_GT(listed.size(), 2u);
    for (size_t i = 1; i < listed.size(); ++i) {
        // Crossing the two idx values checks both orders at once: higher grades first, and lower
        // idx first within a grade. For two A units with idx 4 and 7, (A, 4) < (A, 7) holds.
        EXPECT_LT(std::pair(listed[i]->grade, listed[i - 1]->idx), std::pair(listed[i - 1]->grade, listed[i]->idx));
        EXPECT_EQ(listed[i]->positionType(), ePositionType::WS);
        EXPECT_NE(listed[i], &Spiker());
    }
    EXPECT_FALSE(Shows("PowerToastPopup"));

    const int best = listed.front()->idx;
    // Taken before the swap, when Spiker() is still the unit that goes out.
    const int gain = listed.front()->power() - Spiker().power();
    Press("Roster/btnChange");
    EXPECT_EQ(TextOf("lblRise"), std::to_string(gain));
    EXPECT_FALSE(Shows("lblFall"));
    RunSeconds(1);
    EXPECT_FALSE(Shows("PowerToastPopup"));
    Game().Load();
    EXPECT_EQ(Spiker().idx, best);
}

// The prompt alone must not give the unit away, so it is still not owned while the popup is open.
// With unitFree_Passive on, the same button leads to btnAuthChange, which puts the unit into the
// team.
TEST_F(LobbyTeam, ALockedUnitOnlyPromptsUnlessTheSwitchGivesItAway) {
    OpenLobby();
    Press("btnWS");
    Press("Roster/btnLock");
    EXPECT_EQ(TextOf("CommonPopup/lblDesc"), GString::Get("UI_GetUnit_Exception"));
    EXPECT_FALSE(Listed().front()->isOwned);
    Press("btnNo");

    Cheats().unitFree_Passive = true;
    Press("Roster/btnLock");
    const int gift = Listed().front()->idx;
    Press("btnAuthChange");
    EXPECT_EQ(Spiker().idx, gift);
}

TEST_F(LobbyTeam, CardsFollowTheLanguage) {
    OpenLobby();
    Press("btnWS");
    // The reference is kept across the refresh, so this relies on the card being relabelled in
    // place and not built anew.
    const Label& name = *lobby->Owner().FindBelow("UnitStatusItem_Team")->FindBelow("lblName")->Get<Label>();
    const std::string english = name.Text();
    GString::SetGameLanguage(Language::JA);
    Windows().Refresh();
    EXPECT_NE(name.Text(), english);
}

TEST_F(LobbyTeam, AGradeUpFromTheCardReachesTheStatusPanel) {
    // Stays with the row of the old grade, whose costs the window still shows after the upgrade.
    const UnitGradeData& price = Spiker().gradeData();
    // Leaves 3 pieces and 400 gold after the upgrade. If the grade took 10 pieces, the gauges
    // would read "13 / 10" going out and "3 / " with the next grade's need coming in.
    Spiker().piece = price.Piece + 3;
    SetGold(price.Gradeup_cost + 400);
    OpenLobby();
    EXPECT_TRUE(Shows("pnlFxUpgrade_WS"));
    Press("btnStatus");
    Press("Dock/btnChange");
    Press("UnitStatusItem_Team/btnThis");
    Press("GradeUpPopup/btnGradeUp");
    EXPECT_EQ(TextOf("lblGaugeOut"), fmt::format("{} / {}", price.Piece + 3, price.Piece));
    EXPECT_EQ(TextOf("lblGaugeIn"), fmt::format("3 / {}", Spiker().gradeData().Piece));

    // The result window lies over the grade-up window, so it has to go first.
    Press("UnitGradeUpPopup/btnClose");
    EXPECT_EQ(TextOf("GradeUpPopup/lblGold"), "400");
    Press("GradeUpPopup/btnClose");
    Press("btnStatus");
    Press("tabPlan");
    Press("btnUp_Jump");
    Press("btnStatusUpConfirm");
    Game().Load();
    // Looked up again, because the new grade brings its own base. The status panel was first
    // opened before the upgrade and must plan from the new value.
    const int base = Spiker().gradeData().Stat_basic;
    EXPECT_EQ(Spiker().grade, eGrade::C);
    EXPECT_THAT(Spiker().status, testing::ElementsAre(base, base, base + 5, base));
}

TEST_F(LobbyTeam, TheTopGradeOffersNoGradeUp) {
    Cheats().OwnUnitSSS();
    // Pieces in plenty must not light the upgrade hints when there is no higher grade.
    Spiker().piece = 999;
    OpenLobby();
    Press("btnWS");
    EXPECT_FALSE(Shows("fxUpgradeAble") || Shows("pnlFxUpgrade_WS"));
    Press("UnitStatusItem_Team/btnThis");
    EXPECT_EQ(TextOf("GradeUpPopup/lblPoint_GradeUp"), "MAX");
    EXPECT_TRUE(Shows("GradeUpPopup/pnlGradeUpMax"));
    EXPECT_FALSE(Shows("btnGradeUp"));
}

}  // namespace
