// The tweens of a label: its alpha, its font size, a typewriter and a counter.
#pragma once

#include "engine/async/async.h"
#include "ui/tweens/ping_pong.h"
#include "ui/tweens/properties.h"
#include "ui/tweens/relay_tween.h"

class TweenLabel_Alpha final : public RelayTween<LabelAlphaProperty> {
public:
    TweenLabel_Alpha();

    void Fields(FieldVisitor& field) override;

    bool isOnlyDisableObject = false;

private:
    void End() override;
};

// Adds a label when its object has none.
class TweenLabel_Alpha_Revive final : public OneShotTween<LabelAlphaProperty> {
public:
    TweenLabel_Alpha_Revive();

private:
    void FindTarget() override;
};

class TweenLabel_Alpha_PingPong final : public AlphaPingPongTween<LabelAlphaProperty> {
public:
    void Fields(FieldVisitor& field) override;

    // For an object without a label of its own.
    Ref<Label>& Label_This = property.target;

private:
    void FindTarget() override;
};

class TweenLabel_FontSize final : public RelayTween<FontSizeProperty> {
public:
    TweenLabel_FontSize();

    void Fields(FieldVisitor& field) override;

    Ref<Label>& Label_This = property.target;
};

// Types out the text that its label has when it starts.
class TweenLabel_Typo final : public TweenComponent {
public:
    void Fields(FieldVisitor& field) override;
    void OnEnable() override { Rewind(); }
    void OnFrame() override;

    void PlayAction();
    void SkipAction();
    void SetText(std::string_view text);
    bool GetIsFinished() const { return progress >= 1; }

    Ref<Label> Label_Typo;
    Ref<Object> AfterActivateObj;
    Curve curve;
    float duration = 1;

private:
    void Rewind();
    void Finish();

    float progress = 0;
    std::string _text;
};

// Counts its object's label from 0 to a number, then removes itself.
class TweenText_One final : public TweenComponent {
public:
    void Fields(FieldVisitor& field) override;

    void StartAction(int value);

    float duration = 1;
    bool isFinishedAction = false;  // ends with a punch
    float CurVal = 0;

private:
    Routine Count();

    Ref<Label> Txt_Target;
    int ToNumber = 0;
};
