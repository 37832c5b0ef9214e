/*
 * Drives an image's colour, fill and material, and runs two effects with phases of their own: a
 * growing ghost and a guide panel. The one-shot and ping-pong classes here mostly pick rules and
 * leave the timing to their base classes. The remaining effects keep their own clocks: a phase
 * holds the frame while `Spend` returns true, and the code below it runs once that clock is used
 * up. The guide effect stays idle until `Action` is called.
 */
#include "ui/tweens/image_tweens.h"

#include "engine/render/alpha_group.h"
#include "engine/widgets/image.h"

REGISTER_COMPONENT(TweenColor_Img);
REGISTER_COMPONENT(TweenColor_Img_Real);
REGISTER_COMPONENT(TweenColor_Img_PingPong);
REGISTER_COMPONENT(TweenColor_Img_Reciprocate);
REGISTER_COMPONENT(TweenFillAmount);
REGISTER_COMPONENT(TweenFillAmount_Revive);
REGISTER_COMPONENT(TweenMaterial);
REGISTER_COMPONENT(TweenMaterial_PingPong);
REGISTER_COMPONENT(TweenSpectrum_Img);
REGISTER_COMPONENT(TweenGuideQuest);

// With no `Snap` among the end steps, the colour stays as the last running frame left it.
TweenColor_Img::TweenColor_Img() : OneShotTween({.start = StartValue::AlwaysFrom, .endSteps = {Halt, Disable}}) {}

// No `clockField` is given, so a template cannot change the clock. It can clear `isEndEnable`, and
// then the tween halts but its component stays enabled.
TweenColor_Img_Real::TweenColor_Img_Real()
    : OneShotTween({.start = StartValue::AlwaysFrom, .unscaled = true, .endSteps = {Halt, DisableIfEndEnable}}) {}

TweenColor_Img_PingPong::TweenColor_Img_PingPong()
    : PingPongTween({.finish = Finish::OneShotDeactivates, .easesOut = true}) {}

void TweenColor_Img_Reciprocate::Fields(FieldVisitor& field) {
    field("ToColor", ToColor);
    field("go_duration", go_duration);
    field("wait_duration", wait_duration);
    field("back_duration", back_duration);
}

void TweenColor_Img_Reciprocate::OnStart() {
    color.target = Owner().Get<Image>();
    // Without an image there is nothing to flash, so the tween removes itself.
    if (!color.target) Destroy();
}

void TweenColor_Img_Reciprocate::OnFrame() {
    // At 0.05 of the default 0.1 seconds, with the default red, the image is at (1, 0.5, 0.5).
    if (Spend(go_time, go_duration)) return color.Write(Lerp(kWhite, ToColor, go_time / go_duration));
    if (Spend(wait_time, wait_duration)) return color.Write(ToColor);
    if (Spend(back_time, back_duration)) return color.Write(Lerp(ToColor, kWhite, back_time / back_duration));
    // Ends on exact white, so that no tint is left behind once the tween is gone.
    color.Write(kWhite);
    Destroy();
}

void FillTween::Fields(FieldVisitor& field) {
    OneShotTween::Fields(field);
    // `Img` is a reference to `property.target`, so this field sets the very image that gets
    // filled.
    field.Optional("Img", Img);
}

// `Halt` and `Disable` come before the callback, so they cannot undo a callback that plays the
// tween again. `Snap` does too, so the callback finds the final fill.
TweenFillAmount::TweenFillAmount()
    : FillTween({.mayKeepClocks = true,
                 .endSteps = {Halt, Disable, Snap, EndCallback, DestroyObjectIfSet, DeactivateIfSet}}) {}

// `AlwaysFrom` makes `isAlreadyfrom` show the forward start even when `isRevers` is set.
TweenFillAmount_Revive::TweenFillAmount_Revive()
    : FillTween({.start = StartValue::AlwaysFrom,
                 .easesOut = true,
                 .endSteps = {Halt, Snap, EndCallback, Disable, DestroyObjectIfSet, DeactivateIfSet}}) {}

TweenMaterial::TweenMaterial()
    : OneShotTween({.endSteps = {Halt, Disable, Snap, EndCallback, DestroyObjectIfSet, DeactivateIfSet}}) {}

void TweenMaterial::Fields(FieldVisitor& field) {
    OneShotTween::Fields(field);
    field("PropertyName", PropertyName);
}

// Replaces the base version, so `rules.arming` is not consulted: each enable arms the tween,
// provided there is a material after `FindTarget`.
void TweenMaterial::OnEnable() {
    FindTarget();
    if (property.material) Arm();
}

// `to` is inherited, so its default can only be set in the body.
TweenMaterial_PingPong::TweenMaterial_PingPong() : PingPongTween({.finish = Finish::OneShotDeactivates}) { to = 0; }

void TweenMaterial_PingPong::Fields(FieldVisitor& field) {
    PingPongTween::Fields(field);
    field("KeyName", KeyName);
}

void TweenMaterial_PingPong::FindTarget() {
    // `PingPong::OnEnable` comes here on each enable, so the copy is made from whatever material
    // the image has at that moment.
    if (Image* image = Owner().Get<Image>()) Mat = image->material = image->material.Copy();
}

void TweenSpectrum_Img::Fields(FieldVisitor& field) {
    field("duration", duration);
    field("toVec3", toVec3);
}

void TweenSpectrum_Img::OnStart() {
    Object& target = Owner();
    Img_Target = target.Get<Image>();
    if (!Img_Target) return Destroy();
    // An object mirrored by a scale x of -1 starts growing from 1, so the width does not pass
    // through 0 on its way to 5.
    fromVec3 = {std::abs(target.Scale().x), target.Scale().y};

    Clone = Object::Create(target.Name() + "(Clone - Spectrum)", &target);
    Clone->SetScale(target.Scale());
    Clone->SetSizeDelta(target.Size());
    Clone->Add<Image>()->sprite = Img_Target->sprite;
    // The group is looked up on the clone, so the fade leaves the object's own image alone.
    alpha.Find(*Clone);
}

void TweenSpectrum_Img::OnFrame() {
    if (!Clone) return;
    if (Spend(time, duration)) return Show(Clamp01(time / duration));
    Show(1);
    Clone->Destroy();
    Destroy();
}

void TweenSpectrum_Img::Show(float weight) const {
    // Alpha falls as the scale grows: at weight 0.25 it is 0.75.
    alpha.Write(1 - weight);
    Clone->SetScale(Between(fromVec3, toVec3, weight));
}

void TweenGuideQuest::Fields(FieldVisitor& field) {
    field("Canvas_This", Canvas_This);
    field("Obj_Panel", Obj_Panel);
    field("Rect_BrushHead", Rect_BrushHead);
    field("Img_FillBrush", Img_FillBrush);
    field("in_duration", in_duration);
    field("out_duration", out_duration);
    field("move_from", move_from);
    field("move_to", move_to);
    field("curve", curve);
}

void TweenGuideQuest::OnFrame() {
    if (!isTween) return;
    if (isRevers) return FadeOut();
    Paint();
}

void TweenGuideQuest::Action(bool reverse) {
    isRevers = reverse;
    // Only a forward run resets the picture; a reversed one fades whatever is showing.
    if (!reverse) {
        Obj_Panel->SetActive(false);
        Canvas_This->alpha = 1;
        Img_FillBrush->fillAmount = 0;
    }
    in_time = 0;
    isTween = true;
}

void TweenGuideQuest::Paint() {
    if (Spend(in_time, in_duration)) {
        const float weight = Weight(curve, in_time, in_duration);
        Img_FillBrush->fillAmount = weight;
        Rect_BrushHead->SetAnchoredPosition(Mix(move_from, move_to, weight));
        return;
    }
    Img_FillBrush->fillAmount = 1;
    // The panel appears only when the stroke is complete, having been hidden by `Action`.
    Obj_Panel->SetActive(true);
    in_time = 0;
    isTween = false;
}

void TweenGuideQuest::FadeOut() {
    if (Spend(out_time, out_duration)) {
        Canvas_This->alpha = 1 - Weight(curve, out_time, out_duration);
        return;
    }
    Canvas_This->alpha = 0;
    // `Action` rewinds only `in_time`, so this reset is what gives the next fade its full length.
    out_time = 0;
    isTween = false;
}
