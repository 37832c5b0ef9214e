/*
 * Builds display widgets from short markups, lets simulated time pass and reads back their texts,
 * positions, sizes and visibility. Expected values are worked out from the numbers in each markup,
 * so a change to a size, offset or duration there has to be carried into the checks below it.
 */
#include "app/time.h"
#include "engine/render/screen.h"
#include "support/touch_test.h"
#include "ui/display/flowing_text.h"
#include "ui/display/level_number.h"
#include "ui/display/masked_guage_bar.h"
#include "ui/display/timers.h"
#include "ui/display/ui_city_card_action.h"
#include "ui/windows/ui_manager.h"

namespace {

using DisplayTest = TouchTest;

TEST_F(DisplayTest, ALevelShowsItsDigitsAndItsProgress) {
    Show(R"(<object name="Level"><LevelNumber/>
              <repeat each="First Second Third"><object name="Obj_$item"><label/></object></repeat>
              <label name="Obj_Exp"/><label name="Obj_MaxLevel" text="MAX"/>
            </object>)");
    // The cases share one widget, so their order matters. 11.97 is rounded to one decimal and
    // shown as 12, without a ".0". Level 1234 has more digits than the three labels can hold, so
    // the texts of level 30 before it stay.
    const struct {
        int level;
        float progress;
        bool isMax;
        const char* shown;
    } cases[] = {
        {105, 3.5f, false, "1|0|5|3.5<size=14>%</size>|"},
        {7, 11.97f, false, "7|12<size=14>%</size>|"},
        {30, 0, true, "3|0|MAX|"},
        {1234, 0, true, "3|0|MAX|"},
    };
    for (const auto& [level, progress, isMax, shown] : cases) {
        Named<LevelNumber>("Level")->SetLevel(level, progress, isMax);
        std::string texts;
        // Digits that are not in use must be missing here: level 7 yields one digit and not three.
        for (const Ref<Label>& label : canvas->GetAllInChildren<Label>()) texts += label->Text() + "|";
        EXPECT_EQ(texts, shown);
    }
}

TEST_F(DisplayTest, ATextFlowsOnlyWhenItDoesNotFit) {
    Show(R"(<marquee size="200,40" text="Short"/>)");
    const Ref<FlowingString> marquee = Named<FlowingString>("Marquee");
    RunSeconds(1);
    EXPECT_NEAR(marquee->label->Owner().Position().x, 0, 0.01f);

    marquee->Setup("Much too long for this place");
    marquee->SetEnabled(false);
    marquee->SetEnabled(true);
    // A second child means that a copy of the text follows the first, which happens only when the
    // text is too long.
    ASSERT_TRUE(RunUntil([&] { return marquee->Tr_Contents->ChildCount() == 2; }));
    const Object& first = *marquee->Tr_Contents->Child(0);
    const Object& second = *marquee->Tr_Contents->Child(1);
    const float start = first.Position().x;
    ASSERT_TRUE(RunUntil([&] { return second.Position().x <= start; }));
    RunFrames(1);
    // The wait can overshoot by part of a frame and one more frame has run since, hence a
    // tolerance of two frames of movement.
    EXPECT_NEAR(first.Position().x, start, 2 * marquee->Speed * kFrame) << "the text takes the place of its copy";
}

TEST_F(DisplayTest, LifetimesEndOnTime) {
    Show(R"(<object name="Effect"><ActiveFalse/></object><object name="Flash"><SelfActiveFalse/></object>
            <object name="Debris"><SelfDestroy/></object>
            <object name="Once"><Timer time="0.5"/></object><object name="Loop"><Timer time="0.5" isLoop="true"/></object>)");
    int once = 0;
    int loops = 0;
    Named<Timer>("Once")->onFinished = [&] { ++once; };
    Named<Timer>("Loop")->onFinished = [&] { ++loops; };
    Named<ActiveFalse>("Effect")->SetActiveFalse(1);
    // The later call replaces the earlier one: the object is still there at 1.9 s and gone at 2.1
    // s.
    Named<ActiveFalse>("Effect")->SetActiveFalse(2);

    RunSeconds(1.9f);
    EXPECT_TRUE(Named("Effect")->Active());
    EXPECT_FALSE(Named("Flash")->Active());
    EXPECT_FALSE(Named("Debris"));
    // In 1.9 s the looping timer ends at 0.5, 1.0 and 1.5 s, while the other one stops after its
    // first end.
    EXPECT_EQ(std::pair(once, loops), std::pair(1, 3));
    RunSeconds(0.2f);
    EXPECT_FALSE(Named("Effect")->Active());
}

TEST_F(DisplayTest, AMaskedGaugeMovesItsMaskButNotItsContent) {
    Show(R"(<object name="Bar" size="400,40" pos="50,0"><MaskedGuageBar Masks="Window" ratio="0.25"/>
              <object name="Window" size="400,40"><Mask/><image anchor="fill"/></object>
            </object>)");
    Named<MaskedGuageBar>("Bar")->Init();
    Named<MaskedGuageBar>("Bar")->OnRefresh();
    // A quarter of the width of 400 stays visible, so the mask slides left by the other 300, from
    // 50 to -250. The image is a child of the mask but has to stay at 50.
    EXPECT_EQ(Named("Window")->Position().x, 50 - 300);
    EXPECT_EQ(Named("Image")->Position().x, 50);
}

TEST_F(DisplayTest, FittersCoverTheCanvasAndCapASize) {
    Show(R"(<image sprite="UI_Common/White"><FixBgResolution/></image>
            <object name="Capped" size="500,50"><FixLayoutMaxSize MaxWidth="300" MaxHeight="80"/></object>)");
    canvas->SetName("[Root]Canvas");
    // The copy is made after the canvas has got its name, so its fitter starts up under that name.
    Named("Image")->Clone(canvas)->SetName("Backdrop");
    RunFrames(3);
    // The backdrop becomes a square of the canvas's longer side: 1920 here, and 2400 after the
    // resize. The other fitter only caps: a width of 500 is cut to 300, while a height of 50 is
    // under its limit of 80 and stays.
    EXPECT_EQ(Named("Backdrop")->Size(), Vec2(1920, 1920));
    EXPECT_EQ(Named("Capped")->Size(), Vec2(300, 50));
    Service<Screen>().Resize(2400, 1080);
    RunFrames(3);
    EXPECT_EQ(Named("Backdrop")->Size(), Vec2(2400, 2400));
}

TEST_F(DisplayTest, ACardIsDealtInItsTurnAndFlipsOnTheWay) {
    Show(R"(<object pos="30,0"><object pos="20,0"><object><object name="Card"><Canvas/>
              <UICityCardAction rect="." Cavas="." from_rot="0,180,0" to_scale="1"/><object name="Obj_Card_Back"/>
            </object></object></object></object>)");
    UIManager::Instance().SetRootCanvas(*canvas);
    const Ref<UICityCardAction> card = Named<UICityCardAction>("Card");
    int ends = 0;
    card->Setup([&] { ++ends; }, 3);
    card->GoAction();
    RunSeconds(0.25f);
    // The card is still at its starting place, x = 1620, after 0.25 s, because it waits for its
    // turn.
    EXPECT_EQ(card->rect->AnchoredPosition(), Vec2(1920 - 280 - 50 + 30, -500));
    EXPECT_EQ(card->Cavas->sortingOrder, 47);
    // The back is still showing at 0.75 s and hidden at 0.9 s, so the flip has to fall between the
    // two, while the card is on its way.
    RunSeconds(0.5f);
    EXPECT_TRUE(card->Obj_Card_Back->Active());
    RunSeconds(0.15f);
    EXPECT_FALSE(card->Obj_Card_Back->Active());
    RunSeconds(1);
    EXPECT_EQ(card->rect->AnchoredPosition(), Vec2(0, 0));
    // The end is reported once, and the canvas takes the sorting order 3 that was given to
    // `Setup`, down from 47 during the wait.
    EXPECT_EQ(std::pair(ends, card->Cavas->sortingOrder), std::pair(1, 3));
}

TEST_F(DisplayTest, APopupScalesInWhileTheGameIsPaused) {
    Time::SetCustomTimeScale(0);
    const Ref<Object> frame = Build("<popup/>")->Find("Frame");
    EXPECT_FLOAT_EQ(frame->Scale().x, 0.1f);
    RunFrames(1, 0.125f);
    // This is 0.775. The popup has covered three quarters of its growth after 0.125 s and is at
    // full size by 0.275 s, so it starts fast and slows down.
    EXPECT_FLOAT_EQ(frame->Scale().x, 0.1f + 0.9f * 0.75f);
    RunSeconds(0.15f);
    EXPECT_EQ(frame->Scale(), Vec2(1, 1));
}

}  // namespace
