// Bars at the top and the bottom of the screen, for the moments in which a tutorial talks to the user.
// Moving them also ends any pause or slow motion.
#pragma once

#include "engine/tween/tween.h"
#include "ui/windows/ui_element.h"

namespace InGame {

class LetterBoxPopup final : public UIElement {
public:
    std::string path() const override { return "InGame/LetterBoxPopup"; }
    void OnClose() override { sequence.Kill(); }
    void Fields(FieldVisitor& field) override;

    void In() { Slide(true); }
    void Out() { Slide(false); }
    bool IsIn() const { return isIn; }

private:
    void Slide(bool toIn);

    Ref<AlphaGroup> canvasGroup;
    Ref<Object> rtrsTop, rtrsbottom;
    float duration = 0.25f;
    Tween sequence;
    bool isIn = false;
};

}  // namespace InGame
