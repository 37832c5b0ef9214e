/*
 * Checks the in-match display against match values that the tests set directly: hit points, score
 * banner, spike guide and skill gauge. Parts are looked up by name under the HUD. Where play would
 * change those values, the match, the player or the ball is switched off while the HUD keeps
 * running, and a test then waits for the display's own animation.
 */
#include "engine/render/alpha_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "match/ball/ball.h"
#include "match/ball/trajectory.h"
#include "match_ui/banners/score_board_ui.h"
#include "match_ui/match_ui_test.h"

using namespace InGame;

namespace {

class HudTest : public MatchUiTest {
protected:
    template <class T>
    static T& Part(std::string_view name) {
        return *Hud().Owner().FindBelow(name)->Get<T>();
    }
};

TEST_F(HudTest, HpIsTruncatedBlinksOnlyWhenSpentAndLeavesAShadow) {
    Start({eInGameType::STAGE, kStage});
    Match().SetEnabled(false);
    // Both numbers lose their fraction: 1.5 of 100.9 reads "1/100".
    Match().SetHpMax(100.9f);
    Match().SetHp(1.5f);
    Match().SetHp2(1);
    Hud().Refresh();
    EXPECT_EQ(TextOf("lblHpLeft"), "1/100");
    // The left side is shown as 1 but still has 1.5 and does not blink; the right side, at exactly
    // 1, does.
    EXPECT_FALSE(Part<Image>("Img_Gauge_Left_Blink").Running());
    EXPECT_TRUE(Part<Image>("Img_Gauge_Right_Blink").Running());

    EXPECT_GT(Part<Image>("Img_Gauge_Left_Shadow").fillAmount, 0.9f);
    RunSeconds(0.45f);
    // The shadow first stays near full and then shrinks to the real share, 1.5 / 100.9, about
    // 0.0149.
    EXPECT_NEAR(Part<Image>("Img_Gauge_Left_Shadow").fillAmount, 0.015f, 0.001f);
}

TEST_F(HudTest, TheScoreBannerCountsUpWithItsReasonOrDeuceWhichRaisesTheGoalInRed) {
    Start({eInGameType::STAGE, kStage});
    const int goal = Match().endScore;
    ScorePoint(1, 0, true);
    const float length = Windows().GetOpened<ScoreBoardUI>()->GetLength();
    // The banner changes its number between 45% and 60% of its length, so the old score is read
    // before and the new one after.
    RunSeconds(length * 0.45f);
    EXPECT_EQ(TextOf("lblScoreLeft"), "00");
    EXPECT_TRUE(Shows("lblNormal") && Windows().IsTouchBlock);
    RunSeconds(length * 0.15f);
    EXPECT_EQ(TextOf("lblScoreLeft"), "01");
    RunSeconds(length * 0.4f + kHudFadeSeconds);
    EXPECT_FALSE(Shows("ScoreBoardUI") || Windows().IsTouchBlock);
    EXPECT_EQ(TextOf("Label_Score_Left"), "01");

    ScorePoint(goal - 1, goal - 1, false);
    RunSeconds(length * 0.6f);
    EXPECT_TRUE(Shows("lblDuce") && !Shows("lblNormal"));
    // Level at one point below the goal, the goal goes up by one. The fixed "0" in front holds
    // only while the new goal has a single digit.
    EXPECT_EQ(Hud().GetScoreText()->Text(), "0" + std::to_string(goal + 1));
    EXPECT_EQ(Hud().GetScoreText()->color, (Color{1, 0, 0, 1}));
}

TEST_F(HudTest, TheGuideSlowsAJumpNearTheBallUntilItStrikesOrIsSwitchedOff) {
    Start({eInGameType::STAGE, kStage});
    for (Component* still : std::initializer_list<Component*>{&Match(), &Own(), &Match().ball()})
        still->SetEnabled(false);
    // Sets exactly the given actions, holds the ball still at that sideways distance from the
    // player's spike point, and returns the time scale after three frames.
    const auto scaleAt = [&](float distance, ActionSet actions) {
        Own().playingActionDic.Clear();
        for (const eHumanAction action : MembersOf<eHumanAction>()) {
            if (actions.Contains(action)) Own().playingActionDic.Set(action, {});
        }
        Match().ball().SetLayer(true);
        Match().ball().SetScripted(true);
        Match().ball().rb->SetVelocity({});
        Match().ball().Owner().SetPosition(Own().Owner().Position() + Own().spikeOffset + Vec2{distance, 0});
        Match().trajectory().aim->SetActive(true);
        RunFrames(3);
        return Time::timeScale();
    };
    using enum eHumanAction;
    // Time slows only when the ball is near, the player is in a jump and no strike has begun; each
    // of the other calls breaks one of these.
    EXPECT_EQ(scaleAt(2, {JUMP}), 1);
    EXPECT_EQ(scaleAt(1.2f, {}), 1);
    EXPECT_LT(scaleAt(1.2f, {JUMP}), 0.5f);
    EXPECT_TRUE(Shows("InGameUI/timeStop"));
    EXPECT_EQ(scaleAt(1.2f, {JUMP, JUMP_PAINT_ATK}), 1);

    Tap("btnGuideMode");
    EXPECT_EQ(scaleAt(1.2f, {JUMP}), 1);
    // The setting is loaded afresh, which shows that the switch was saved.
    EXPECT_FALSE(LocalInfo::Load().isGuideMode());
}

TEST_F(HudTest, TheSkillGaugeLightsUpOnlyWhenFullAndStaysLitWhileItDrains) {
    Start({eInGameType::STAGE, kStage});
    Match().SetEnabled(false);
    const auto litAfter = [&](float guage, float seconds) {
        Own().skillGuage = guage;
        RunSeconds(seconds);
        return Part<AlphaGroup>("_patternMax").alpha;
    };
    EXPECT_EQ(Part<AlphaGroup>("SkillGuageUI").alpha, 0) << "a new player has no skill";
    Own().grade = eGrade::SSS;
    EXPECT_EQ(litAfter(0.99f, 1), 0);
    EXPECT_EQ(Part<AlphaGroup>("SkillGuageUI").alpha, 1);
    EXPECT_EQ(litAfter(1, 1), 1);
    // The gauge is already at 0, but its light outlasts it by at least 0.2 s while the bar drains.
    EXPECT_EQ(litAfter(0, 0.2f), 1);
    EXPECT_EQ(litAfter(0, 1), 0);
    const Object& bar = *Hud().Owner().FindBelow("imgGuageBar");
    // An empty bar is moved left by its whole width.
    EXPECT_EQ(bar.AnchoredPosition().x, -bar.Size().x);
}

}  // namespace
