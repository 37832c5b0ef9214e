// A one-line text field. A tap gives it the keyboard; Return or a touch elsewhere takes it away again.
// Lengths and the caret count characters of any script. A text wider than the field slides to keep the caret in view.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/widgets/control.h"
#include "engine/widgets/input.h"
#include "engine/widgets/label.h"

class TextInput final : public Control {
public:
    void Fields(FieldVisitor& field) override;
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;

    const std::string& Text() const { return text; }
    // Drops control characters and what is beyond the limit. A real change raises `onChange`.
    void SetText(std::string_view value);

    bool IsFocused() const { return focused; }
    void Focus();
    void Blur();

    Event<std::string> onChange;
    // Return was pressed.
    Event<std::string> onSubmit;
    // The field lost the keyboard, for whatever reason.
    Event<std::string> onEndEdit;

    // The label and the caret hang by their left edges from the left edge of one parent, which carries a mask.
    Ref<Label> label;
    Ref<Object> caret;
    Ref<Label> placeholder;
    int maxLength = 0;  // No limit when 0.
    bool masked = false;

private:
    void Edit(const TextEvent& typed);
    void Edit(const KeyEvent& pressed);
    void Replace(int first, int count, std::string_view with);
    void MoveCaret(int index);
    float CaretX(int index) const;
    void Show();

    std::string text;
    int caretIndex = 0;
    float blinkTime = 0;
    bool focused = false;
    bool justFocused = false;
};
