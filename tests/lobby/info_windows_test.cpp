/*
 * Tests two windows that only inform: the how-to-play pages and the short toast about a change in
 * power. The first is about moving through pages and the marks that follow. The second is about
 * timing, since a new toast can open while the one before is still fading.
 */
#include <gmock/gmock.h>

#include "data/data_manager.h"
#include "data/gstring.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/label.h"
#include "lobby/info/how_to_play_popup.h"
#include "lobby/info/power_toast_popup.h"
#include "support/game_test.h"

namespace {

using InfoWindows = GameTest;

// The titles of a category's pages, in order.
std::vector<std::string> Titles(int category) {
    std::vector<std::string> titles;
    for (const HowToPlayData* page : DataManager::Instance().GetHowToPlayDataDic().at(category))
        titles.push_back(GString::Get(page->Name));
    return titles;
}

TEST_F(InfoWindows, HowToPlayPagesWrapAtBothEndsAndATabStartsAtItsFirstPage) {
    constexpr int kAuto = 1, kRules = 2;
    HowToPlayPopup::Open();
    RunSeconds(kFadeSeconds);
    const std::vector<std::string> pages = Titles(kAuto);
    // The test indexes pages up to 2 and expects the third press to wrap, so it needs exactly
    // three.
    ASSERT_EQ(pages.size(), 3u);
    std::vector<std::string> shown;
    // From page 0 the presses lead to 1, 2 and back to 0. The step back after that wraps the other
    // way, to page 2.
    for (int press = 0; press < 3; ++press) {
        Tap("btnNext");
        shown.push_back(TextOf("lblPageTitle"));
    }
    EXPECT_THAT(shown, testing::ElementsAre(pages[1], pages[2], pages[0]));
    Tap("btnPrev");
    EXPECT_EQ(TextOf("lblPageTitle"), pages[2]);

    // The dots need a moment to reach their new size: 22 for the current page and 14 for the
    // others.
    RunSeconds(0.5f);
    const Object& dots = *Service<Scenes>().Find("pnlDots");
    ASSERT_EQ(dots.ChildCount(), 3);
    for (int dot = 0; dot < 3; ++dot) EXPECT_EQ(dots.Child(dot)->Size().x, dot == 2 ? 22 : 14) << dot;

    Tap("tabRule");
    EXPECT_EQ(TextOf("lblPageTitle"), Titles(kRules).front());
}

TEST_F(InfoWindows, APowerToastOpenedWhileTheLastFadesKeepsItsOwnTime) {
    const Ref<PowerToastPopup> first = Windows().Open<PowerToastPopup>();
    // Equal values before and after are neither a rise nor a fall, so both panels stay hidden.
    first->Setup(900, 900, 0.5f, false);
    RunFrames(1);
    EXPECT_FALSE(first->Owner().FindBelow("pnlRise")->Active() || first->Owner().FindBelow("pnlFall")->Active());

    // The first toast's half second is over but its fade is not, so opening another must make a
    // new window and not reuse the fading one.
    RunSeconds(0.55f);
    const Ref<PowerToastPopup> second = Windows().Open<PowerToastPopup>();
    ASSERT_NE(second.Get(), first.Get());
    second->Setup(950, 900, 1, false);
    // Long enough for the first toast to disappear, but short of the second one's full second. The
    // end of the first must not close the second.
    RunSeconds(0.6f);
    EXPECT_FALSE(first);
    EXPECT_EQ(Windows().GetOpened<PowerToastPopup>().Get(), second.Get());
    EXPECT_EQ(second->Owner().FindBelow("lblRise")->Get<Label>()->Text(), "50");

    RunSeconds(0.5f + kFadeSeconds);
    EXPECT_FALSE(second);
}

}  // namespace
