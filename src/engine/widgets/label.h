// Shows a text in its object's rectangle, on a canvas or in the world. A text that is too long shrinks to fit.
// A label without a size shows its text at full size, aligned around its position.
#pragma once

#include <string>

#include "engine/text/text_block.h"
#include "engine/widgets/fit.h"
#include "engine/widgets/widget.h"

class Label : public Widget {
public:
    void Fields(FieldVisitor& field) override;
    void OnEnable() override { FitText(); }
    void OnLateFrame() override;
    void Draw(DrawContext& context) override;

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);
    float FontSize() const { return style.size; }
    void SetFontSize(float size);
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    // The size that the text needs without shrinking; a wrapping one keeps the label's width.
    Vec2 PreferredSize() const;
    // Whether the text sticks out of the rectangle even after shrinking.
    bool Clipped() const;
    // The upright line before the byte at `index`, in the object's coordinates.
    Rect Caret(size_t index) const;

    // Traces the glyphs that drawing at `pixelScale` screen pixels per unit will need (`TextBlock::Rehearse`).
    bool Rehearse(float pixelScale, double deadline) const;

    // Resizes the object as `fit` says. It happens by itself when the text changes.
    void FitText();
    // Fits the height again after a change of width.
    void FollowWidth();

    TextStyle style;
    bool shrink = true;
    Fit fit = Fit::None;  // As built: a label that does not fit its height never looks at its width again.
    // Above 0, a label that fits its width grows no wider than this.
    float maxWidth = 0;

private:
    TextBlock& Block() const;
    Rect Box() const;

    std::string text;
    mutable TextBlock block;
    float fittedWidth = 0;
};
