/*
 * Draws a text and keeps its object's size in step with it where `fit` asks for that. Drawing,
 * measuring and caret queries go through `Block`, which first copies the current style and text
 * into one cached `TextBlock`, so a direct change to `style` shows at the next call. Such a change
 * does not resize the object until `FitText` runs.
 */
#include "engine/widgets/label.h"

#include "engine/render/draw_context.h"

REGISTER_COMPONENT(Label);

namespace {

constexpr float kSmallestShare = 0.5f;
constexpr Color kGreyedInk{0x7F / 255.0f, 0x88 / 255.0f, 0xB5 / 255.0f};

}  // namespace

void Label::Fields(FieldVisitor& field) {
    Widget::Fields(field);
    field("text", text);
    field("fontSize", style.size);
    field("minFontSize", style.minSize);
    field("bold", style.bold);
    field("italic", style.italic);
    field("wrap", style.wrap);
    field("tags", style.tags);
    field("align", style.align);
    field("verticalAlign", style.verticalAlign);
    field("lineSpacing", style.lineSpacing);
    field("letterSpacing", style.letterSpacing);
    field("outline", style.outline);
    field("outlineColor", style.outlineColor);
    field("shadow", style.shadow);
    field("shadowColor", style.shadowColor);
    field("gradientTop", style.gradientTop);
    field("gradientBottom", style.gradientBottom);
    field("shrink", shrink);
    field("fit", fit);
    field("maxWidth", maxWidth);
}

void Label::OnLateFrame() {
    if (fit != Fit::Height) return LeaveHook();
    FollowWidth();
}

void Label::FollowWidth() {
    // A new width can wrap the text into a different number of lines, so the height is fitted
    // again.
    if (fit == Fit::Height && Owner().Size().x != fittedWidth) FitText();
}

void Label::Draw(DrawContext& context) {
    if (!text.empty() && color.a > 0) Block().Draw(context, Box(), color);
}

void Label::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    FitText();
}

void Label::SetFontSize(float size) {
    style.size = size;
    FitText();
}

Vec2 Label::PreferredSize() const { return Block().PreferredSize(FitsWidth(fit) ? maxWidth : Owner().Size().x); }

bool Label::Clipped() const { return !text.empty() && !Block().Fits(Box().Size()); }

Rect Label::Caret(size_t index) const { return Block().Caret(Box(), index); }

bool Label::Rehearse(float pixelScale, double deadline) const {
    return text.empty() || Block().Rehearse(Box().Size(), pixelScale, deadline);
}

void Label::FitText() {
    if (fit == Fit::None) return;
    Vec2 wanted = PreferredSize();
    if (maxWidth > 0) wanted.x = std::min(wanted.x, maxWidth);
    Resize(Owner(), fit, wanted);
    // Read after `Resize`, so that the label's own resizing is not taken for a change of width.
    fittedWidth = Owner().Size().x;
}

TextBlock& Label::Block() const {
    TextStyle shown = style;
    if (!shrink) shown.minSize = 0;
    // With no minimum set, a text of size 40 may shrink to 20.
    if (shrink && shown.minSize == 0) shown.minSize = style.size * kSmallestShare;
    if (greyed) shown.outlineColor = shown.shadowColor = kGreyedInk;
    block.SetStyle(shown);
    block.SetText(text);
    return block;
}

Rect Label::Box() const {
    if (!Owner().LocalRect().Empty()) return Owner().LocalRect();
    // Both alignments are declared in the order start, middle, end.
    const Vec2 size = Block().PreferredSize();
    // The y axis points up, so the vertical factor is reversed. A text of 100 by 20, in the middle
    // across and at the start vertically, gives (50, 20): it spans -50 to 50 and hangs from 0 down
    // to -20.
    const Vec2 before = 0.5f * Vec2{static_cast<int>(style.align), 2 - static_cast<int>(style.verticalAlign)} * size;
    return {-before, size - before};
}
