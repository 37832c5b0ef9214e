/*
 * Gives the popup's object a scale tween that starts at a tenth of full size, adding one if there
 * is none, and restarts it with an ease-out curve.
 */
#include "ui/display/ui_popup_action_basic.h"

#include "ui/tweens/rect_tweens.h"

REGISTER_COMPONENT(UIPopupAction_Basic);

namespace {

constexpr float kSeconds = 0.25f;
constexpr float kStartScale = 0.1f;

}  // namespace

void UIPopupAction_Basic::CreateCurve() { Curve = ::Curve::EaseOut(); }

void UIPopupAction_Basic::OnCreate() {
    // Has to run first, because the tween is given Curve below.
    CreateCurve();
    Ref<TweenRectScale> tween = Get<TweenRectScale>();
    if (!tween) {
        tween = Owner().Add<TweenRectScale>();
        tween->duration = kSeconds;
    }
    tween->isAlreadyfrom = true;
    tween->from = Vec2{kStartScale};
    tween->curve = Curve;
    // A tween takes its start value when it is enabled.
    tween->SetEnabled(false);
    tween->SetEnabled(true);
}
