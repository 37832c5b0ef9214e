/*
 * Plays through the lobby: its side panels, red dots, energy, stage map and the entry to the mini
 * game. Most tests shape the profile and then call OpenLobby, which closes and reopens the lobby
 * so that it starts from that profile. Where the lobby has to react while it is open, a test moves
 * the clock or calls Refresh instead.
 */
#include "engine/io/wall_clock.h"
#include "lobby/main/main_lobby_test.h"

namespace {

using LobbyFrame = MainLobbyTest;

TEST_F(LobbyFrame, MembersPanelsAndTheBackKeyMoveTheSelection) {
    OpenLobby();
    Press("btnMB");
    EXPECT_TRUE(Shows("RightChangeArea") && Shows("imgSelect_MB") && Shows("imgLock_WS") && Shows("imgLock_S"));
    Press("btnStatus");
    Press("btnS");
    EXPECT_TRUE(Shows("RightStatusArea") && Shows("imgSelect_S"));
    EXPECT_EQ(lobby->unitInfo()->positionType(), ePositionType::S);

    // The back key first closes the open panel and drops the selection. Only from the basic panel
    // does it ask whether to leave the game, as at the end of this test.
    PressBack();
    EXPECT_TRUE(Shows("RightBasicArea"));
    EXPECT_FALSE(Shows("imgLock_WS") || Shows("ExitPopup") || lobby->unitInfo());
    Press("btnCostume");
    EXPECT_TRUE(Shows("imgSelect_WS"));
    Press("btnCloseRightCostumeArea");
    PressBack();
    EXPECT_TRUE(Shows("ExitPopup"));
}

TEST_F(LobbyFrame, TheLadderDotsReturnOnceADayFromTheEleventhStage) {
    // The flag means that the ladder was entered, which hides its dot. With nine stages cleared
    // the ladder is still closed, so opening the lobby leaves the flag alone.
    Profile().isPvpEnter = true;
    ClearStages(9);
    OpenLobby();
    EXPECT_TRUE(Profile().isPvpEnter);
    EXPECT_FALSE(Shows("imgReddotPvp3Enter"));

    ClearStages(10);
    OpenLobby();
    EXPECT_FALSE(Shows("imgReddotPvpEnter"));
    // Opening the lobby does not yet show the dot; it appears with the next refresh.
    Windows().Refresh();
    EXPECT_TRUE(Shows("imgReddotPvpEnter"));

    // Entered again on the same day, the ladder stays marked as visited. Only a lobby opened a day
    // later takes the mark away.
    Profile().isPvpEnter = true;
    OpenLobby();
    EXPECT_TRUE(Profile().isPvpEnter);
    Service<WallClock>().Move(TimeSpan::FromDays(1));
    OpenLobby();
    EXPECT_FALSE(Profile().isPvpEnter);
}

TEST_F(LobbyFrame, EnergyCountsWholeHoursFromTheLastDueTime) {
    WallClock& clock = Service<WallClock>();
    Profile().userMatch3vs3Energy = 1;
    OpenLobby();
    const DateTime due = *DateTime::Parse(Profile().addUserMatch3vs3Date.value());

    // 150 minutes hold two whole hours, so the energy goes from 1 to 3. The stored date moves by
    // exactly two hours, and the 30 minutes left over count towards the next point.
    clock.Move(TimeSpan::FromMinutes(150));
    RunFrames(10);
    Game().Load();
    EXPECT_EQ(Profile().userMatch3vs3Energy, 3);
    EXPECT_EQ(Profile().addUserMatch3vs3Date, due.AddHours(2).ToString());

    // A whole day would bring far more than the two points still missing. The energy stops at 5,
    // and a full store keeps no date.
    clock.Move(TimeSpan::FromDays(1));
    RunFrames(10);
    Game().Load();
    EXPECT_EQ(Profile().userMatch3vs3Energy, 5);
    EXPECT_FALSE(Profile().addUserMatch3vs3Date);
}

TEST_F(LobbyFrame, RedDotsFollowWhatCanBeClaimed) {
    OpenLobby();
    EXPECT_TRUE(Shows("imgReddotStatus"));
    EXPECT_FALSE(Shows("imgReddotMission") || Shows("imgReddotCollection") || Shows("btnCheat"));

    Cheats().ClearMission();
    Cheats().OwnUnitSSS();
    for (const int idx : Profile().GetTeamIdx()) Profile().ResetAbility(idx, false);
    Windows().Refresh();
    EXPECT_TRUE(Shows("imgReddotMission") && Shows("imgReddotCollection"));
    EXPECT_FALSE(Shows("imgReddotStatus"));
}

TEST_F(LobbyFrame, TheMapOpensOnTheCurrentStageAndPagesNoFurther) {
    // A chapter has ten stages, so after 15 cleared ones the current stage is the sixth of chapter
    // 2.
    ClearStages(15);
    OpenLobby();
    EXPECT_EQ(TextOf("btnStageStart/lblStage"), "2 - 6");
    EXPECT_TRUE(Shows("Stage6/imgRayTargetPlay") && Shows("Stage7/imgLock"));
    EXPECT_FALSE(Shows("Stage1/btnEnter") || IsEnabled("btnChapNext"));
    // A press on a locked stage must not start a match.
    Press("Stage7/btnEnter");
    EXPECT_FALSE(Game().IsLoading());

    Press("btnChapPrev");
    EXPECT_EQ(TextOf("lblChapterNumber"), "1");
    // ClearStages gives every stage two stars, so the third stays hidden.
    EXPECT_TRUE(Shows("Stage7/Star2"));
    EXPECT_FALSE(Shows("Stage7/Star3") || Shows("btnChapPrev"));
    lobby->OnClick_ChapIdx(-1);
    EXPECT_EQ(TextOf("lblChapterNumber"), "0");
    Tap("Stage7/btnEnter");
    EXPECT_EQ(Game().PlayInGameType, eInGameType::STAGE);
    EXPECT_EQ(Game().PlayStageIdx, 6);
}

// The current stage begins a little below the top of the map; near the map's end the list springs back to it.
TEST_F(LobbyFrame, TheMapScrollsTheCurrentStageNearItsTop) {
    // World y grows upwards, so the upper edges are the max.y values. The result is how far the
    // stage begins below the top of the view.
    const auto gapAbove = [this](std::string_view stage) {
        const Object& view = *lobby->Owner().FindBelow("stageScrollRect");
        return view.WorldRect().max.y - lobby->Owner().FindBelow(stage)->WorldRect().max.y;
    };
    ClearStages(15);
    OpenLobby();
    EXPECT_FLOAT_EQ(gapAbove("Stage6"), 64);

    // The current stage is now the tenth and last of its chapter, where the list has no room to
    // bring it to the top.
    ClearStages(19);
    OpenLobby();
    // Measured before the list springs back. As it does so, the stage moves down and the gap
    // grows.
    const float early = gapAbove("Stage10");
    RunSeconds(2);
    EXPECT_GT(gapAbove("Stage10"), early);
}

TEST_F(LobbyFrame, EveryChapterHasItsMapAndName) {
    // With every stage cleared the lobby opens on the last chapter, which gives the loop its
    // starting number.
    Cheats().ClearAllStage();
    OpenLobby();
    EXPECT_FALSE(Shows("btnChapNext"));
    const Image& map = *lobby->Owner().FindBelow("Content_Stages")->Get<Image>();
    for (int chapter = std::stoi(TextOf("lblChapterNumber")); chapter >= 1; --chapter) {
        lobby->OnClick_ChapIdx(chapter);
        EXPECT_TRUE(map.sprite) << chapter;
        // Text that begins with UI_ would be the key itself, shown for want of a translation.
        EXPECT_THAT(TextOf("lblChapterName"), testing::Not(testing::StartsWith("UI_")));
    }
}

TEST_F(LobbyFrame, TheClearSwitchClearsALockedStageInPlaceOfPlayingIt) {
    Cheats().stageClear_Passive = true;
    OpenLobby();
    Press("Stage3/btnEnter");
    // Stage indexes count from zero, so Stage3 is 2. It gets the full three stars without a match
    // being loaded.
    EXPECT_EQ(Profile().GetStageStar(2), 3);
    EXPECT_TRUE(IsEnabled("btnChapNext"));
    EXPECT_FALSE(Game().IsLoading());
}

TEST_F(LobbyFrame, TheMiniGameNeedsManualControl) {
    OpenLobby();
    Press("btnSubContent");
    Tap("btnMiniGame");
    EXPECT_TRUE(Shows("ToastPopup"));
    EXPECT_FALSE(Game().IsLoading());

    // Lets the toast go away before the second try, which now finds manual control set.
    RunSeconds(1 + kFadeSeconds);
    Game().localInfo.SetControll(LocalInfo::kControllManual);
    Tap("btnMiniGame");
    EXPECT_EQ(Game().PlayInGameType, eInGameType::MINIGAME);
}

}  // namespace
