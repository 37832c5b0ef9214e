/*
 * Keeps the text as UTF-8 and edits it as whole characters. While focused, each frame feeds typed
 * text and keys to `Edit`; every change of text passes through `Replace`, then `MoveCaret`, then
 * `Show`, which brings label, placeholder and caret in line with the state.
 */
#include "engine/widgets/text_input.h"

#include "engine/core/utf8.h"
#include "engine/scene/frame_clock.h"

REGISTER_COMPONENT(TextInput);

namespace {

constexpr char32_t kMaskCharacter = U'•';
constexpr float kBlinkPeriod = 1;
constexpr float kCaretMargin = 6;

std::u32string Printable(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    std::erase_if(characters, [](char32_t character) { return character < U' ' || character == U'\x7F'; });
    return characters;
}

}  // namespace

void TextInput::Fields(FieldVisitor& field) {
    Control::Fields(field);
    field("text", text);
    field("label", label);
    field("caret", caret);
    field.Optional("placeholder", placeholder);
    field("maxLength", maxLength);
    field("masked", masked);
}

void TextInput::OnCreate() {
    Control::OnCreate();
    Show();
}

void TextInput::OnFrame() {
    if (!focused) return;
    Input& input = Service<Input>();
    input.AskForText();
    // The press that gave the focus may still be reported in this frame, and must not take it away
    // again.
    const bool touchedElsewhere = !std::exchange(justFocused, false) && input.PointerDown();
    if (touchedElsewhere || !IsUsable()) return Blur();
    for (const Input::Typed& typed : input.Typing()) {
        // Return blurs in the middle of the list; what was typed after it is then dropped.
        if (focused) std::visit([this](const auto& event) { Edit(event); }, typed);
    }
    blinkTime = std::fmod(blinkTime + Service<FrameClock>().UnscaledDeltaTime(), kBlinkPeriod);
    caret->SetActive(focused && blinkTime < kBlinkPeriod / 2);
}

void TextInput::OnDisable() {
    focused = false;
    if (caret) caret->SetActive(false);
}

void TextInput::OnPointerDown(const PointerEvent& event) {
    if (!IsUsable()) return;
    const float x = ScreenToLocal(label->Owner(), event.position).x;
    const int length = CharacterCount(text);
    // Finds the gap nearest to the finger: with gaps at 0, 10 and 20, a tap at 14 passes the
    // middle at 5 but not the one at 15, so the index is 1.
    int index = 0;
    while (index < length && (CaretX(index) + CaretX(index + 1)) / 2 < x) ++index;
    // `Focus` puts the caret at the end, so the tapped place has to be set after it.
    Focus();
    MoveCaret(index);
}

void TextInput::SetText(std::string_view value) {
    if (text != value) Replace(0, CharacterCount(text), value);
}

void TextInput::Focus() {
    focused = justFocused = true;
    MoveCaret(CharacterCount(text));
}

void TextInput::Blur() {
    // Clearing the flag first makes `Show` hide the caret and slide the text back, and keeps a
    // second call from raising `onEndEdit` again.
    if (!std::exchange(focused, false)) return;
    Show();
    onEndEdit.Raise(text);
}

void TextInput::Edit(const TextEvent& typed) { Replace(caretIndex, 0, typed.text); }

void TextInput::Edit(const KeyEvent& pressed) {
    switch (pressed.key) {
        case Key::Left: return MoveCaret(caretIndex - 1);
        case Key::Right: return MoveCaret(caretIndex + 1);
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(CharacterCount(text));
        case Key::Delete: return Replace(caretIndex, 1, "");
        case Key::Backspace:
            if (caretIndex > 0) Replace(caretIndex - 1, 1, "");
            return;
        case Key::Return:
            Blur();
            onSubmit.Raise(text);
            return;
        default: return;
    }
}

void TextInput::Replace(int first, int count, std::string_view with) {
    std::u32string characters = DecodeUtf8(text).erase(first, count);
    std::u32string added = Printable(with);
    // Only the added text is cut: with a limit of 10 and 8 characters kept, a paste of 5 adds 2.
    if (maxLength > 0) added = added.substr(0, std::max(maxLength - static_cast<int>(characters.size()), 0));
    const std::string before = std::exchange(text, EncodeUtf8(characters.insert(first, added)));
    MoveCaret(first + static_cast<int>(added.size()));
    if (text != before) onChange.Raise(text);
}

void TextInput::MoveCaret(int index) {
    caretIndex = std::clamp(index, 0, CharacterCount(text));
    blinkTime = 0;
    Show();
}

// Measures what the label shows, not `text`. A mask character takes three bytes, so index 2 lies
// at byte 6 there, whatever was typed.
float TextInput::CaretX(int index) const { return label->Caret(FirstCharacters(label->Text(), index).size()).min.x; }

void TextInput::Show() {
    label->SetText(masked ? EncodeUtf8(std::u32string(CharacterCount(text), kMaskCharacter)) : text);
    if (placeholder) placeholder->Owner().SetActive(text.empty());
    caret->SetActive(focused);

    Object& line = label->Owner();
    const float caretX = focused ? CaretX(caretIndex) : 0;
    // In a field 200 wide, a caret at 230 slides the line by 36 and shows at 194, which leaves the
    // margin free.
    const float hidden = std::max(caretX + kCaretMargin - line.Parent()->Size().x, 0.0f);
    line.SetAnchoredPosition({-hidden, 0});
    caret->SetAnchoredPosition({caretX - hidden, 0});
}
