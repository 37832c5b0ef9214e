/*
 * Drives the lobby's status panel through its buttons and compares the labels with the profile's
 * money and the stats of the Spiker() unit. Where a test needs certain gold, stats or abilities,
 * it sets them before OpenStatus, so that the panel starts from them. Checks that follow
 * Game().Load() look at what was saved and not just at what is in memory. The status vector runs
 * attack, defence, jump, speed, and one step adds 5 points.
 */
#include "data/gstring.h"
#include "lobby/main/main_lobby_test.h"
#include "lobby/status/ability_line.h"
#include "support/recorded_audio.h"

using testing::ElementsAre;

namespace {

class LobbyStatus : public MainLobbyTest {
protected:
    void OpenStatus() {
        OpenLobby();
        Press("btnStatus");
    }
    // Answers a slot with the first WS ability of the grade. The table must hold one, because the
    // search result is dereferenced at once.
    static AbilitySlot AbilityOf(eGrade grade) {
        const auto& rows = DataManager::Instance().GetAbilityDataList(ePositionType::WS);
        return {(*std::ranges::find(rows, grade, &UnitAbilityData::Grade))->idx};
    }

    // Initialised before the test body runs, in this order, because base reads grade. The
    // reference stays with the row of the grade the unit had at the start.
    const UnitGradeData& grade = Spiker().gradeData();
    const int base = grade.Stat_basic;
};

TEST_F(LobbyStatus, APlanCostsNothingUntilConfirmedAndThenFlashesOnce) {
    const RecordedAudio& audio = RecordedAudio::Install();
    SetGold(1000);
    OpenStatus();
    Press("tabPlan");
    EXPECT_FALSE(IsEnabled("btnStatusUpConfirm") || IsEnabled("btnDown_Attack"));
    // Two attack steps and one speed step remain. The jump step is taken back, so it must leave no
    // trace in the stats or the price.
    for (const char* button : {"btnUp_Attack", "btnUp_Attack", "btnUp_Speed", "btnUp_Jump", "btnDown_Jump"})
        Tap(button);
    // Leaving the panel and coming back must keep the plan, still without paying for it.
    PressBack();
    Press("btnStatus");
    EXPECT_EQ(TextOf("Plan/lblPoint_Attack"), fmt::format("{}/{}", base + 10, grade.Stat_max));
    EXPECT_EQ(Profile().GetGold(), 1000);

    // Read while the plan is still open, because the expected gold is worked out from it after the
    // purchase.
    const int price = std::stoi(TextOf("lblStatusUpPrice"));
    Tap("btnStatusUpConfirm");
    // The second tap must neither pay again nor play the sound again, hence the count of 1 and the
    // single price below.
    Tap("btnStatusUpConfirm");
    RunSeconds(0.6f);
    EXPECT_TRUE(Shows("imgGauge_Attack/Flash"));
    EXPECT_EQ(std::ranges::count_if(audio.played, [](auto& name) { return name.ends_with("upgrade_complate_0"); }), 1);
    Game().Load();
    EXPECT_THAT(Spiker().status, ElementsAre(base + 10, base, base, base + 5));
    EXPECT_EQ(Profile().GetGold(), 1000 - price);

    // A plan that was not confirmed is dropped when another position is chosen, so the price is
    // back at 0 on return.
    Press("btnUp_Jump");
    Press("btnMB");
    Press("btnWS");
    EXPECT_EQ(TextOf("lblStatusUpPrice"), "0");
    // Reset also takes back the steps that were bought and saved above.
    Press("btnReset");
    EXPECT_THAT(Spiker().status, testing::Each(base));
}

TEST_F(LobbyStatus, OneStepBuysOnlyWhatItsPriceShows) {
    // The first step costs one Stat_add_cost and the second costs two. Paying the first leaves 2 *
    // cost - 1, which is one gold short of the second.
    SetGold(grade.Stat_add_cost * 3 - 1);
    OpenStatus();
    Press("tabPlan");
    // This planned speed step stays unconfirmed. The defence step bought on the other tab must not
    // buy it too.
    Press("btnUp_Speed");
    Press("tabOneStep");
    Press("btnUpDefence_A");
    EXPECT_THAT(Spiker().status, ElementsAre(base, base + 5, base, base));
    EXPECT_EQ(Profile().GetGold(), grade.Stat_add_cost * 2 - 1);
    // Counts the points above the base over the four stats: one step makes 5.
    EXPECT_EQ(TextOf("lblTotalPower"), fmt::format("5/{}", grade.Stat_max_level * 5));

    EXPECT_TRUE(Shows("btnUpDefenceDisable_A"));
    Press("btnUpDefence_A");
    EXPECT_EQ(Spiker().def(), base + 5);
}

// Division rounds towards zero, so a few points below the base make the next step free.
TEST_F(LobbyStatus, TheOneStepPriceCountsStatsBelowTheBase) {
    SetGold(0);
    // The cases fit (attack - base + 5) / 5 in whole numbers: 2 / 5 gives 0, 8 / 5 gives 1 and 12
    // / 5 gives 2. With no gold, the button can be enabled just where the price is 0.
    for (const auto& [attack, steps] : {std::pair{base - 3, 0}, {base + 3, 1}, {base + 7, 2}}) {
        Spiker().SetStat(eStatusType::ATK, attack);
        OpenStatus();
        EXPECT_EQ(TextOf("lblCharacterStatusPrice_A"), FormatNumber(grade.Stat_add_cost * steps, "N0")) << attack;
        EXPECT_EQ(IsEnabled("btnUpJump_A"), steps == 0) << attack;
    }
}

// A profile from the cloud can bring the same unit at another grade and the same stats.
TEST_F(LobbyStatus, APlanIsDroppedWhenTheGradeChangesElsewhere) {
    OpenStatus();
    Press("tabPlan");
    Press("btnUp_Attack");
    // Sets the grade alone and leaves the stats as they were. The plan was made against the limits
    // of the old grade, so Refresh has to drop it.
    Spiker().grade = eGrade::C;
    Windows().Refresh();
    RunSeconds(0.6f);
    // The points are still the old base, but the maximum is looked up afresh, since the member
    // grade keeps the old row.
    EXPECT_EQ(TextOf("Plan/lblPoint_Attack"), fmt::format("{}/{}", base, Spiker().gradeData().Stat_max));
}

TEST_F(LobbyStatus, NothingIsOfferedOnceEveryLevelIsBought) {
    // Shares the full Stat_max_level * 5 points equally among the stats. With 20 levels and 4
    // stats, that would be 100 / 4 = 25 points each above the base.
    Spiker().status.assign(kStatusCount, base + grade.Stat_max_level * 5 / kStatusCount);
    OpenStatus();
    EXPECT_EQ(TextOf("lblCharacterStatusPrice_A"), "-");
    EXPECT_TRUE(Shows("btnJumpMax_A"));
    EXPECT_FALSE(IsEnabled("btnUpJump_A") || IsEnabled("btnUp_Jump"));
}

TEST_F(LobbyStatus, LocksKeepAbilitiesAndAnUnlockedTopOneAsksFirst) {
    Cheats().AddGem(1000);
    Spiker().ability = {AbilityOf(eGrade::S), AbilityOf(eGrade::A), AbilityOf(eGrade::D)};
    const std::vector<AbilitySlot> before = Spiker().ability;
    const int gems = Profile().GetGem();
    OpenStatus();
    // The S ability is not locked, so the reset asks first, and "no" must leave the three slots as
    // they were.
    Press("btnAbilityReset");
    Press("btnNo");
    EXPECT_EQ(Spiker().ability, before);

    // The button carries the slot's present state, so pressing Unlock locks the slot. With the top
    // ability locked, the next reset goes ahead without asking.
    Press("btnAbility_Slot1_Unlock");
    // Read after locking, so the check holds whether or not a lock changes the price.
    const int price = std::stoi(TextOf("lblAbilityReset"));
    Press("btnAbilityReset");
    Game().Load();
    EXPECT_EQ(Spiker().ability[0].idx, before[0].idx);
    EXPECT_EQ(Profile().GetGem(), gems - price);

    // With all three slots locked there is nothing left to draw, and the reset is disabled.
    Press("btnAbility_Slot2_Unlock");
    Press("btnAbility_Slot3_Unlock");
    EXPECT_TRUE(Shows("imgAbilityResetDisable"));

    // The MB unit was given no abilities here: it has no locks to show, and its reset is free and
    // marked with a dot.
    Press("btnMB");
    EXPECT_FALSE(Shows("btnAbility_Slot1_Lock") || Shows("btnAbility_Slot1_Unlock"));
    EXPECT_TRUE(Shows("reddotAbilityReset"));
    EXPECT_EQ(TextOf("lblAbilityReset"), "0");
}

TEST_F(LobbyStatus, AbilityLines) {
    using enum eStatusAndAiRateType;
    // The format shapes the percentages only: 0.05 becomes "5%" with F0 and "5.0%" with F1. Flat
    // values ignore it, so 2.5 keeps its decimal under F0 and 3 gains none under F1.
    const std::tuple<eStatusAndAiRateType, float, const char*, const char*> cases[] = {
        {STATUS_ATK, 3, "F1", "Attack  +3"},
        {AIRATE_PAINT_ATK, 2.5f, "F0", "Tip rate  +2.5"},
        {AIRATE_SLIDING, 0.05f, "F0", "Dive rate  +5%"},
        {AIRATE_SLIDING, 0.05f, "F1", "Dive rate  +5.0%"},
    };
    for (const auto& [type, value, format, line] : cases) {
        UnitAbilityData ability;
        ability.StatusType = type;
        ability.StatusValue = value;
        EXPECT_EQ(AbilityLine(ability, format), line);
    }
}

TEST_F(LobbyStatus, TheGradesOddsAddUpForEveryPosition) {
    OpenStatus();
    Press("btnAbilityRate");
    for (const char* tab : {"tabS", "tabMB", "tabWS"}) {
        Press(tab);
        float sum = 0;
        for (const std::string& odds : drive::TextsOf("pnlGradeRate")) sum += std::stof(odds);
        // The printed odds are rounded, so their sum may miss 100 by a little.
        EXPECT_NEAR(sum, 100, 0.03);
        EXPECT_THAT(TextOf("scrollArea/lblRate"), testing::MatchesRegex("[0-9]+\\.[0-9]{4}%"));
    }
}

}  // namespace
