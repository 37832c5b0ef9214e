// Shows a sprite in its object's rectangle, or a plain colour when it has none. A sprite with a border keeps it
// at any size. An image whose object has no size takes the size of its sprite.
#pragma once

#include "engine/render/sprite.h"
#include "engine/widgets/widget.h"

// `Fit` and `Cover` keep the sprite's shape: the one shows all of it, the other cuts off what sticks out.
NAMED_ENUM(ImageMode, Stretch, Fit, Cover, Tile);

// The way in which an image grows with its fill amount. The round ones start at twelve o'clock.
NAMED_ENUM(FillDirection, Right, Left, Up, Down, Clockwise, Anticlockwise);

class Image : public Widget {
public:
    void Fields(FieldVisitor& field) override;
    void OnCreate() override;
    void Draw(DrawContext& context) override;

    void SetSprite(Sprite value) { sprite = std::move(value); }
    // Gives the object the size of the sprite.
    void FitSprite();

    Sprite sprite;
    // Replaces the sprite while the control above cannot be used. Without one the image turns grey.
    Sprite greyedSprite;
    ImageMode mode = ImageMode::Stretch;
    // Scales borders and tiles.
    float detailScale = 1;
    FillDirection fill = FillDirection::Right;
    float fillAmount = 1;

private:
    bool IsSliced(const Sprite& shown) const { return mode == ImageMode::Stretch && shown.Border() != Insets{}; }
    float BorderScale(const Sprite& shown) const;
    void DrawWhole(DrawContext& context, const Sprite& shown, const Rect& area) const;
    void DrawBar(DrawContext& context, const Sprite& shown, const Rect& area) const;
    void DrawPie(DrawContext& context, const Sprite& shown, const Rect& area) const;
};
