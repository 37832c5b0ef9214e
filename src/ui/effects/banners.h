// The two animated banner texts of a match. Each plays the tweens of its template anew whenever it is switched on.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

class Label;
class TweenAlpha_Canvas;
class TweenRectPos;
class TweenScale;

// A word with its glowing double, followed by an after-effect.
class Fx_ProgressFont_InGameStart final : public Component {
public:
    void Fields(FieldVisitor& field) override;

private:
    void OnEnable() override;
    void OnDisable() override { EnableTweens(false); }
    void EnableTweens(bool isEnabled) const;

    Ref<TweenAlpha_Canvas> TweenAlpha_Txt;
    Ref<TweenScale> TweenScale_Txt;
    Ref<TweenAlpha_Canvas> TweenAlpha_Txt_Neon;
    Ref<TweenScale> TweenScale_Txt_Neon;
    Ref<TweenScale> TweenScale_Second;
    Ref<TweenAlpha_Canvas> TweenAlpha_Second;
    Ref<TweenRectPos> TweenPos_Second;
    Ref<Object> Obj_EffectBody;
    RoutineHandle pendingBody;
};

// A message that makes its entrance and, as that fades, leaves an after-image of itself standing.
class Fx_ProgressFont_InGameTitle final : public Component {
public:
    void SetMessage(std::string_view text);

    void Fields(FieldVisitor& field) override;

    bool isKeepAlive = false;  // The after-image stays.
    float addLifeTime = 0;

private:
    void OnEnable() override;
    void OnDisable() override { EnableTweens(false); }
    void EnableTweens(bool isEnabled) const;
    void ResetAfterImage() const;
    void ShowAfterImage() const;

    Ref<TweenAlpha_Canvas> TweenAlpha_EffectBody;
    Ref<Label> lblText;
    Ref<TweenScale> TweenScale_Text;
    Ref<TweenAlpha_Canvas> TweenAlpha_Text;
    Ref<Object> Obj_AfterTarget;
    Ref<Label> lblAfterText;
    RoutineHandle pendingAfterImage;
};
