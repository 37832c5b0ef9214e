/*
 * Fades and stretches two bars in or out with a single tween sequence. Asking for the state that
 * the bars are already in, or moving to, changes nothing, not even the time scale.
 */
#include "match_ui/banners/letter_box_popup.h"

#include "app/time.h"
#include "engine/render/alpha_group.h"

namespace InGame {

REGISTER_COMPONENT(LetterBoxPopup);

void LetterBoxPopup::Fields(FieldVisitor& field) {
    field("canvasGroup", canvasGroup);
    field("rtrsTop", rtrsTop);
    field("rtrsbottom", rtrsbottom);
    field("duration", duration);
}

void LetterBoxPopup::Slide(bool toIn) {
    if (isIn == toIn) return;
    isIn = toIn;
    // This is the target for both alpha and height. With no slide running, the bars first jump to
    // the opposite end, so sliding in starts at 0 and ends at 1.
    const float shown = toIn ? 1 : 0;
    // A slide that is cut short is turned round from where it is.
    if (!sequence.IsActive()) {
        canvasGroup->alpha = 1 - shown;
        rtrsTop->SetScale({1, 1 - shown});
        rtrsbottom->SetScale({1, 1 - shown});
    }
    sequence.Kill();
    Time::SetTimeScale(eTimeScaleType::Default);
    // Unscaled time keeps the bars moving even if the match is paused during the slide.
    sequence = Tween::Sequence(this)
                   .Append(Tween::Fade(*canvasGroup, shown, duration))
                   .Join(Tween::Scale(*rtrsTop, {1, shown}, duration))
                   .Join(Tween::Scale(*rtrsbottom, {1, shown}, duration))
                   .Unscaled();
}

}  // namespace InGame
