/*
 * Checks the window that raises a unit's grade and the one that shows the result, at both ends of
 * the range: the last step to SSS and a unit the player does not own. Expected numbers come from
 * the grade table and not from constants, so they follow changes in the data. Whatever a grade-up
 * changes is also read back from the save.
 */
#include "engine/core/text_format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "lobby/main/main_lobby_test.h"
#include "lobby/units/grade_up_popup.h"
#include "lobby/units/unit_grade_up_popup.h"

namespace {

class GradeUpWindows : public MainLobbyTest {
protected:
    void OpenGradeUp(int unitIdx, bool isVisualMode) {
        const Ref<GradeUpPopup> window = Windows().Open<GradeUpPopup>(UI::Popup, {.path = GradeUpPopup::kPath});
        // The mode is set ahead of Setup, so that it already holds when the window is filled.
        window->isVisualMode = isVisualMode;
        window->Setup(unitIdx);
        RunSeconds(kFadeSeconds);
    }
    static const Image& ImageOf(std::string_view name) { return *Service<Scenes>().Find(name)->Get<Image>(); }
    // Also of a hidden label.
    static std::string LabelText(std::string_view name) {
        return Service<Scenes>().Find(name, Search::All)->Get<Label>()->Text();
    }
    static const UnitGradeData& Row(eGrade grade) { return DataManagerQD::GetTable<UnitGradeData>().At(ToInt(grade)); }
};

TEST_F(GradeUpWindows, TheLastGradeUpOverfillsTheGaugeButNotTheResultAndEndsAtTheTop) {
    UserUnitInfo& unit = Spiker();
    unit.SetGrade(eGrade::SS);
    const int needed = Row(eGrade::SS).Piece;
    // Five pieces too many: the fill is (needed + 5) / needed, which is above 1, and five pieces
    // must remain after the upgrade.
    unit.piece = needed + 5;
    // Exactly the cost, so the gold label must read 0 in the end.
    SetGold(Row(eGrade::SS).Gradeup_cost);
    OpenGradeUp(unit.idx, false);
    EXPECT_GT(ImageOf("imgGauge_GradeUp").fillAmount, 1);
    EXPECT_EQ(ImageOf("imgGradeAfter").sprite.Name(), "GradeItem_SSS");

    Press("GradeUpPopup/btnGradeUp");
    EXPECT_EQ(TextOf("lblGaugeOut"), FormatText("{0} / {1}", needed + 5, needed));
    // The result window limits the same fill to 1, while its text still names all the pieces.
    EXPECT_EQ(ImageOf("imgGaugeOut").fillAmount, 1);
    // The five remaining pieces are measured against the row of the new grade, not of the one just
    // left.
    EXPECT_EQ(ImageOf("imgGaugeIn").fillAmount, 5.0f / static_cast<float>(Row(eGrade::SSS).Piece));
    EXPECT_EQ(ImageOf("imgGradeIn").sprite.Name(), "GradeItem_SSS");
    EXPECT_TRUE(Shows("lblGaugeInMAX"));
    EXPECT_FALSE(Shows("lblGaugeIn"));

    PressBack();
    RunSeconds(kFadeSeconds);
    // These two labels may be hidden at the top grade, so their text is read with LabelText, which
    // also finds hidden objects.
    for (const char* label : {"lblPoint_GradeUp", "lblPrice_GradeUp"}) EXPECT_EQ(LabelText(label), "MAX");
    EXPECT_TRUE(Shows("GradeUpPopup/pnlGradeUpMax"));
    for (const char* hidden : {"btnGradeUp", "imgGauge_GradeUp", "imgGradePanel"}) EXPECT_FALSE(Shows(hidden));
    EXPECT_EQ(TextOf("GradeUpPopup/lblGold"), "0");

    // Loading replaces the profile in memory with the saved one, so grade and pieces are checked
    // as they were stored.
    Game().Load();
    EXPECT_EQ(Spiker().grade, eGrade::SSS);
    EXPECT_EQ(Spiker().piece, 5);
}

TEST_F(GradeUpWindows, AUnitNotOwnedShowsItsStartingGradeAndOnlyLooks) {
    Profile().InitUnitInfo();
    const auto unit = std::ranges::find(Profile().userUnitInfos, false, &UserUnitInfo::isOwned);
    // Without a unit that is not owned, the iterator could not be dereferenced below.
    ASSERT_NE(unit, Profile().userUnitInfos.end());
    // Plenty of gold, so that a missing or disabled button cannot be put down to the price.
    SetGold(1'000'000);
    OpenGradeUp(unit->idx, true);
    const UnitGradeData& row = Row(unit->originGrade());
    EXPECT_EQ(TextOf("lblPoint_GradeUp"), FormatText("0/{0}", row.Piece));
    EXPECT_EQ(LabelText("lblPrice_GradeUp"), FormatNumber(row.Gradeup_cost, "N0"));
    EXPECT_EQ(TextOf("GradeUpPopup/lblName"), unit->name());
    EXPECT_TRUE(Shows("GradeUpPopup/Hint"));
    EXPECT_FALSE(Shows("GradeUpPopup/btnGradeUp") || Shows("GradeUpPopup/lblGold"));

    PressBack();
    RunSeconds(kFadeSeconds);
    OpenGradeUp(unit->idx, false);
    EXPECT_FALSE(Shows("GradeUpPopup/Hint"));
    // Outside the visual mode the button is there but cannot be pressed, because the unit is not
    // owned.
    EXPECT_FALSE(Service<Scenes>().Find("btnGradeUp")->Get<Button>()->Interactable());
}

}  // namespace
