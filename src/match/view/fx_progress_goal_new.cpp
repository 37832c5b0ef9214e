/*
 * Shows the goal message and the score as banners, together with a copy of the score that flies to
 * the given label and takes on its font size. The alpha tween on the flying copy hides the score
 * banner through its callback.
 */
#include "match/view/fx_progress_goal_new.h"

#include "app/kt_util.h"
#include "data/gstring.h"
#include "engine/widgets/label.h"
#include "ui/effects/banners.h"
#include "ui/tweens/alpha_tweens.h"
#include "ui/tweens/label_tweens.h"
#include "ui/tweens/rect_tweens.h"

namespace InGame {

REGISTER_COMPONENT(Fx_Progress_Goal_New);

namespace {

constexpr float kTargetOffsetY = -82;

}  // namespace

void Fx_Progress_Goal_New::Fields(FieldVisitor& field) {
    field("Progress_Goal", Progress_Goal);
    field("Progress_Score", Progress_Score);
    field("TweenRectPos_ScoreColor", TweenRectPos_ScoreColor);
    field("TweenFontSize_ScoreColor", TweenFontSize_ScoreColor);
}

void Fx_Progress_Goal_New::ShowEffect(std::string_view score, const Label& target) {
    Progress_Goal->SetMessage(GString::Get("InGameProgress_GaalScore"));
    Progress_Score->SetMessage(score);
    Progress_Goal->Owner().SetActive(true);
    Progress_Score->Owner().SetActive(true);

    Object& flyingScore = TweenRectPos_ScoreColor->Owner();
    flyingScore.Get<Label>()->SetText(score);
    flyingScore.SetActive(true);
    // The callback holds its own reference to the banner and does not depend on this component.
    flyingScore.Get<TweenAlpha_Canvas_Revive>()->SetAction(
        [banner = Progress_Score] { banner->Owner().SetActive(false); });

    // Only the height follows the label: a screen y of 400 gives 318. Both goals are written
    // before the tweens are enabled, so that they run towards this call's label.
    TweenRectPos_ScoreColor->to = {0, KtUtil::GetScreenPosOfTarget(target.Owner()).y + kTargetOffsetY};
    TweenFontSize_ScoreColor->to = target.FontSize();
    TweenRectPos_ScoreColor->SetEnabled(true);
    TweenFontSize_ScoreColor->SetEnabled(true);
}

}  // namespace InGame
