/*
 * Switches a banner's tweens on when it is enabled and off when it is disabled, so that each
 * showing starts them again. Both banners also schedule a later step, with a wait read from one of
 * their own tweens: one shows its effect body, the other its after-image. The handle of that step
 * is kept, so that a new showing can cancel one that is still waiting.
 */
#include "ui/effects/banners.h"

#include "engine/render/alpha_group.h"
#include "engine/widgets/label.h"
#include "ui/tweens/alpha_tweens.h"
#include "ui/tweens/rect_tweens.h"
#include "ui/tweens/transform_tweens.h"

REGISTER_COMPONENT(Fx_ProgressFont_InGameStart);
REGISTER_COMPONENT(Fx_ProgressFont_InGameTitle);

namespace {

constexpr float kAfterImageFadeSeconds = 0.25f;

// A tween is gone already when its banner is being destroyed.
void Enable(std::initializer_list<Component*> tweens, bool isEnabled) {
    for (Component* tween : tweens) {
        if (tween) tween->SetEnabled(isEnabled);
    }
}

}  // namespace

void Fx_ProgressFont_InGameStart::Fields(FieldVisitor& field) {
    field("TweenAlpha_Txt", TweenAlpha_Txt);
    field("TweenScale_Txt", TweenScale_Txt);
    field("TweenAlpha_Txt_Neon", TweenAlpha_Txt_Neon);
    field("TweenScale_Txt_Neon", TweenScale_Txt_Neon);
    field("TweenScale_Second", TweenScale_Second);
    field("TweenAlpha_Second", TweenAlpha_Second);
    field("TweenPos_Second", TweenPos_Second);
    field("Obj_EffectBody", Obj_EffectBody);
}

void Fx_ProgressFont_InGameStart::OnEnable() {
    // The body may still be on from the last showing, so it is hidden until the delay of the
    // second scale tween has passed.
    Obj_EffectBody->SetActive(false);
    // A step left over from an earlier showing would switch the body on too soon in this one.
    pendingBody.Stop();
    pendingBody = After(Seconds(TweenScale_Second->delay_duration), [this] { Obj_EffectBody->SetActive(true); });
    EnableTweens(true);
}

void Fx_ProgressFont_InGameStart::EnableTweens(bool isEnabled) const {
    Enable({TweenAlpha_Txt, TweenScale_Txt, TweenAlpha_Txt_Neon, TweenScale_Txt_Neon, TweenScale_Second,
            TweenAlpha_Second, TweenPos_Second},
           isEnabled);
}

void Fx_ProgressFont_InGameTitle::Fields(FieldVisitor& field) {
    field("TweenAlpha_EffectBody", TweenAlpha_EffectBody);
    field("lblText", lblText);
    field("TweenScale_Text", TweenScale_Text);
    field("TweenAlpha_Text", TweenAlpha_Text);
    field.Optional("Obj_AfterTarget", Obj_AfterTarget);
    field.Optional("lblAfterText", lblAfterText);
    field("isKeepAlive", isKeepAlive);
    field("addLifeTime", addLifeTime);
}

void Fx_ProgressFont_InGameTitle::SetMessage(std::string_view text) {
    lblText->SetText(text);
    if (lblAfterText) lblAfterText->SetText(text);
}

void Fx_ProgressFont_InGameTitle::OnEnable() {
    TweenAlpha_EffectBody->Owner().SetActive(true);
    // The after-image is optional; without it the banner just plays its tweens.
    if (Obj_AfterTarget) {
        ResetAfterImage();
        pendingAfterImage.Stop();
        pendingAfterImage = After(Seconds(TweenAlpha_EffectBody->delay_duration), [this] { ShowAfterImage(); });
    }
    EnableTweens(true);
}

void Fx_ProgressFont_InGameTitle::EnableTweens(bool isEnabled) const {
    Enable({TweenAlpha_EffectBody, TweenScale_Text, TweenAlpha_Text}, isEnabled);
}

void Fx_ProgressFont_InGameTitle::ResetAfterImage() const {
    // Undoes what ShowAfterImage did in an earlier showing. Without this, each showing would add
    // one more fade to the same object.
    if (const auto fade = Obj_AfterTarget->Get<TweenAlpha_Canvas_One>()) fade->Destroy();
    // An earlier fade may have left the group transparent.
    if (const auto group = Obj_AfterTarget->Get<AlphaGroup>()) group->alpha = 1;
    Obj_AfterTarget->SetActive(false);
}

void Fx_ProgressFont_InGameTitle::ShowAfterImage() const {
    // With isKeepAlive there is no fade, so the image stays until the next reset.
    if (!isKeepAlive) {
        // The object is still off here, so the fade has its times before it is switched on.
        const auto fade = Obj_AfterTarget->Add<TweenAlpha_Canvas_One>();
        fade->duration = kAfterImageFadeSeconds;
        // With an added life of 2, a body duration of 0.5 and a body delay of 1, the fade gets a
        // delay of 3.5 seconds.
        fade->delay_duration = addLifeTime + TweenAlpha_EffectBody->duration + TweenAlpha_EffectBody->delay_duration;
    }
    Obj_AfterTarget->SetActive(true);
}
