/*
 * Presses the buttons of the developer popup by their visible captions and checks what they change
 * in the profile and in the cheat flags. The fixture opens the popup and waits for its fade, and
 * each test then works on that one window.
 */
#include "lobby/developer/cheat_popup.h"

#include <limits>

#include "drive/sight.h"
#include "engine/render/screen.h"
#include "engine/widgets/label.h"
#include "lobby/developer/cheat_manager.h"
#include "profile/user_info.h"
#include "support/game_test.h"

namespace {

class CheatPopupTest : public GameTest {
protected:
    void SetUp() override {
        window = Windows().Open<CheatPopup>();
        RunSeconds(kFadeSeconds);
    }

    void TapCaption(std::string_view caption) {
        for (const Label* label : window->Owner().GetAllInChildren<Label>()) {
            if (label->Text() != caption) continue;
            // Tap looks an object up by name, so the button, which is the label's parent, first
            // takes its caption as its name.
            label->Owner().Parent()->SetName(std::string(caption));
            return Tap(caption);
        }
        FAIL() << "no button " << caption;
    }

    Ref<CheatPopup> window;
};

TEST_F(CheatPopupTest, MoneyStopsAtTheLargestBalance) {
    Profile().AddGem(500, true);
    // This many presses take both balances to the limit of an int, where they must stay. A sum
    // that wrapped around would turn negative.
    for (int press = 0; press < 23; ++press) {
        TapCaption("골드추가");
        TapCaption("잼추가");
    }
    EXPECT_EQ(Profile().GetGold(), std::numeric_limits<int>::max());
    EXPECT_EQ(Profile().GetGem(), std::numeric_limits<int>::max());
}

TEST_F(CheatPopupTest, TheActionsChangeTheProfile) {
    const int stamina = Profile().GetStamina(1);
    for (const char* caption :
         {"모든유닛SSS", "모든유닛+조각", "모든코스튬", "모든스테이지", "모든미션", "스테미너 감소"}) {
        TapCaption(caption);
    }
    EXPECT_TRUE(Profile().userUnitInfos.back().isOwned);
    EXPECT_EQ(Profile().GetStageStar(40), 3);
    EXPECT_EQ(Profile().GetStamina(1), stamina - 1);

    TapCaption("서버팝업");
    EXPECT_TRUE(drive::IsPresent("ServerTestPopup"));
}

TEST_F(CheatPopupTest, ASwitchFlipsItsFlagAndCaption) {
    Tap("tabPassive");
    TapCaption("스테이지클리어_OFF");
    EXPECT_TRUE(CheatManager::Instance().stageClear_Passive);
    // The neighbouring flag must stay off, which shows that the button is bound to its own flag
    // alone.
    EXPECT_FALSE(CheatManager::Instance().stageFree_Passive);
    // The caption has changed along with the flag. Had it not, TapCaption would find no such label
    // and fail the test.
    TapCaption("스테이지클리어_ON");
    EXPECT_FALSE(CheatManager::Instance().stageClear_Passive);
}

}  // namespace
