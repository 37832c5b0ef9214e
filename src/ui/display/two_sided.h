// Widgets with two faces: a label and an image that change their look, and an object that is mirrored.
#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

// Keeps which face is up and leaves the look to the subclass, through the private Show. Nothing is
// applied until Front or Back is called, so at first the widget looks as it was set up, while
// GetIsFront answers false.
class TwoSided : public Component {
public:
    // The assignment is also the argument, so the flag already has its new value when Show runs.
    void Front() { Show(_isFront = true); }
    void Back() { Show(_isFront = false); }
    bool GetIsFront() const { return _isFront; }

private:
    virtual void Show(bool front) = 0;

    bool _isFront = false;
};

class TwoSidedLabel final : public TwoSided {
public:
    void Fields(FieldVisitor& field) override;

    Ref<Label> label;
    Color frontColor;
    Material frontMaterial;
    Color backColor;
    Material backMaterial;

private:
    void Show(bool front) override;
};

class TwoSidedImage final : public TwoSided {
public:
    void Fields(FieldVisitor& field) override;

    Ref<Image> _image;
    Sprite frontSprite;
    Sprite backSprite;

private:
    // Calling this again with the same face just assigns the same sprite.
    void Show(bool front) override { _image->sprite = front ? frontSprite : backSprite; }
};

class Flipper final : public Component {
public:
    NESTED_ENUM(FlipType, Horizental, Vertical);

    void Fields(FieldVisitor& field) override { field("flipType", flipType); }

    void Flip();

    FlipType flipType = FlipType::Horizental;
};
