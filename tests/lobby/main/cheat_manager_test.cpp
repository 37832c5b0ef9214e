/*
 * Checks that cheat settings reach the lobby: the button that a setting brings out, and the switch
 * that turns a refused grade-up into a gift of pieces.
 */
#include "engine/io/configuration.h"
#include "lobby/main/main_lobby_test.h"

namespace {

using Cheating = MainLobbyTest;

TEST_F(Cheating, TheButtonComesWithItsSetting) {
    Service<Configuration>().Set("developer.cheat_button", "true");
    Cheats().Init();
    OpenLobby();
    EXPECT_TRUE(Shows("btnCheat"));
}

TEST_F(Cheating, ARefusedGradeUpHandsOutPiecesUntilItSucceeds) {
    Cheats().unitFree_Passive = true;
    // Enough for one grade-up, so the first press is refused for want of pieces.
    SetGold(Spiker().gradeData().Gradeup_cost);
    OpenLobby();
    Press("btnStatus");
    Press("btnGradeUp");
    EXPECT_EQ(Spiker().piece, 10);
    EXPECT_EQ(Spiker().grade, eGrade::D);

    Press("btnGradeUp");
    PressBack();
    EXPECT_EQ(TextOf("lblPointAttack_A"), fmt::format("{}/{}", Spiker().atk(), Spiker().gradeData().Stat_max));
    EXPECT_EQ(Spiker().grade, eGrade::C);
}

}  // namespace
