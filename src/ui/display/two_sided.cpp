/*
 * Registers the two-faced widgets and the mirroring one, lists the fields of the first two, and
 * applies a label's face or a mirror step.
 */
#include "ui/display/two_sided.h"

REGISTER_COMPONENT(TwoSidedLabel);
REGISTER_COMPONENT(TwoSidedImage);
REGISTER_COMPONENT(Flipper);

void TwoSidedLabel::Fields(FieldVisitor& field) {
    field("label", label);
    field("frontColor", frontColor);
    field("frontMaterial", frontMaterial);
    field("backColor", backColor);
    field("backMaterial", backMaterial);
}

void TwoSidedLabel::Show(bool front) {
    label->color = front ? frontColor : backColor;
    label->material = front ? frontMaterial : backMaterial;
}

void TwoSidedImage::Fields(FieldVisitor& field) {
    field("_image", _image);
    field("frontSprite", frontSprite);
    field("backSprite", backSprite);
}

void Flipper::Flip() {
    // The factor changes only a sign, so the size is kept: a horizontal flip turns a scale of (2,
    // 3) into (-2, 3), and a second one restores it.
    const Vec2 mirror{flipType == FlipType::Horizental ? -1 : 1, flipType == FlipType::Vertical ? -1 : 1};
    Owner().SetScale(Owner().Scale() * mirror);
}
