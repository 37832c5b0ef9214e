/*
 * Fades and resizes labels, types a text out and counts up to a number. The alpha and font size
 * classes choose rules and targets, while their base classes do the timing. The typewriter keeps a
 * full copy of the text and writes a growing part of it to the label on each frame. The counter
 * does nothing until `StartAction` starts its routine, which writes one number per frame and then
 * removes the component.
 */
#include "ui/tweens/label_tweens.h"

#include <algorithm>

#include "engine/core/utf8.h"
#include "engine/widgets/label.h"
#include "ui/tweens/punch_tweens.h"

REGISTER_COMPONENT(TweenLabel_Alpha);
REGISTER_COMPONENT(TweenLabel_Alpha_Revive);
REGISTER_COMPONENT(TweenLabel_Alpha_PingPong);
REGISTER_COMPONENT(TweenLabel_FontSize);
REGISTER_COMPONENT(TweenLabel_Typo);
REGISTER_COMPONENT(TweenText_One);

namespace {

// The typewriter paces itself in 16-bit units, of which a character beyond the basic plane takes two.
int UnitsOf(char32_t character) { return character > 0xFFFF ? 2 : 1; }

// The whole characters within that share of the text.
std::string_view Typed(std::string_view text, float share) {
    const std::u32string characters = DecodeUtf8(text);
    int units = 0;
    for (const char32_t character : characters) units += UnitsOf(character);

    // The cast rounds down, so a character shows only once its units are fully reached. A letter,
    // a character beyond the basic plane and a letter make 4 units: a share of 0.5 leaves 2, which
    // covers the first letter but not the pair after it, so one character shows.
    int unitsLeft = static_cast<int>(Clamp01(share) * static_cast<float>(units));
    int count = 0;
    for (const char32_t character : characters) {
        unitsLeft -= UnitsOf(character);
        if (unitsLeft < 0) break;
        ++count;
    }
    return FirstCharacters(text, count);
}

}  // namespace

// `Snap` comes first, so the final alpha is in place before the object may be deactivated or
// destroyed.
TweenLabel_Alpha::TweenLabel_Alpha()
    : RelayTween({.start = StartValue::NoReverse,
                  .endSteps = {Snap, DeactivateIfSet, RemoveItselfIfSet, DestroyObjectIfSet, Halt}}) {}

void TweenLabel_Alpha::Fields(FieldVisitor& field) {
    RelayTween::Fields(field);
    field("isOnlyDisableObject", isOnlyDisableObject);
}

void TweenLabel_Alpha::End() {
    OneShot::End();
    if (isOnEnable && !isOnlyDisableObject) SetEnabled(false);
}

TweenLabel_Alpha_Revive::TweenLabel_Alpha_Revive()
    : OneShotTween({.start = StartValue::AlwaysFrom,
                    .easesOut = true,
                    .endSteps = {Complete, Halt, Snap, DestroyObjectIfSet, DeactivateIfSet}}) {}

void TweenLabel_Alpha_Revive::FindTarget() {
    // A target that is already set is kept, so a label is looked up or added only when there is
    // none.
    if (!property.target) property.target = Owner().GetOrAdd<Label>();
}

void TweenLabel_Alpha_PingPong::Fields(FieldVisitor& field) {
    AlphaPingPongTween::Fields(field);
    field.Optional("Label_This", Label_This);
}

void TweenLabel_Alpha_PingPong::FindTarget() {
    // The object's own label wins over the one from the template, which is kept only when the
    // object has none.
    if (Label* own = Owner().Get<Label>()) Label_This = own;
    AlphaPingPongTween::FindTarget();
}

TweenLabel_FontSize::TweenLabel_FontSize()
    : RelayTween(
          {.start = StartValue::NoReverse,
           .endSteps = {Snap, DeactivateIfSet, RemoveItselfIfSet, DestroyObjectIfSet, Halt, DisableIfOnEnable}}) {}

void TweenLabel_FontSize::Fields(FieldVisitor& field) {
    RelayTween::Fields(field);
    field.Optional("Label_This", Label_This);
}

void TweenLabel_Typo::Fields(FieldVisitor& field) {
    field("Label_Typo", Label_Typo);
    field.Optional("AfterActivateObj", AfterActivateObj);
    field("curve", curve);
    field("duration", duration);
    field("isUnscaledTime", isUnscaledTime);
}

void TweenLabel_Typo::OnFrame() {
    // A duration of 0 or less finishes at once and avoids the division. With a duration of 2, a
    // frame of 0.5 seconds adds 0.25.
    progress = duration > 0 ? std::min(progress + DeltaTime() / duration, 1.0f) : 1;
    if (GetIsFinished()) Finish();
    // Still runs on the frame that finishes, so the label ends with the share that the curve gives
    // at 1.
    Label_Typo->SetText(Typed(_text, curve.Evaluate(progress)));
}

void TweenLabel_Typo::PlayAction() {
    // Rewinds here as well as in `OnEnable`, so that playing restarts a typewriter that is already
    // enabled.
    Rewind();
    SetEnabled(true);
}

void TweenLabel_Typo::SkipAction() {
    Label_Typo->SetText(_text);
    Finish();
}

// Changes the label but not `_text`. To type a new text, set it first and then call `PlayAction`,
// which reads it from the label.
void TweenLabel_Typo::SetText(std::string_view text) { Label_Typo->SetText(text); }

void TweenLabel_Typo::Rewind() {
    progress = 0;
    // The copy is needed because `OnFrame` overwrites the label with only a part of the text.
    if (Label_Typo) _text = Label_Typo->Text();
    if (AfterActivateObj) AfterActivateObj->SetActive(false);
}

void TweenLabel_Typo::Finish() {
    if (AfterActivateObj) AfterActivateObj->SetActive(true);
    SetEnabled(false);
}

void TweenText_One::Fields(FieldVisitor& field) {
    field("duration", duration);
    field("isFinishedAction", isFinishedAction);
}

void TweenText_One::StartAction(int value) {
    Txt_Target = Owner().Get<Label>();
    if (!Txt_Target) return Destroy();
    ToNumber = value;
    StartRoutine(Count());
}

Routine TweenText_One::Count() {
    const auto target = static_cast<float>(ToNumber);
    CurVal = 0;
    // Comparing magnitudes lets the same loop count down to a negative number. A target of 0 or a
    // duration of 0 or less skips it and shows the result at once.
    while (duration > 0 && std::abs(CurVal) < std::abs(target)) {
        CurVal += target / duration * DeltaTime();
        // The last step of a count may pass the number, which must not show.
        const float shown = target < 0 ? std::max(CurVal, target) : std::min(CurVal, target);
        // The cast drops the fraction towards zero, so 7.9 shows as 7 and -7.9 as -7. The wide
        // type matters because the largest 32-bit `int` rounds up as a float and would no longer
        // fit an `int`.
        Txt_Target->SetText(std::to_string(static_cast<long long>(shown)));
        co_await NextFrame();
    }
    CurVal = target;
    // Written from the integer, since a float cannot hold every whole number above 16777216.
    Txt_Target->SetText(std::to_string(ToNumber));
    if (isFinishedAction) Owner().Add<TweenRectScale_Emphasis_Littlebit>();
    Destroy();
}
