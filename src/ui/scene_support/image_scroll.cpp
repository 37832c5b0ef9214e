/*
 * Gives the image its own material at the start, then moves that material's scroll offset every
 * frame.
 */
#include "ui/scene_support/image_scroll.h"

#include "app/time.h"
#include "engine/widgets/image.h"

REGISTER_COMPONENT(ImageScroll);

void ImageScroll::Fields(FieldVisitor& field) {
    field.Optional("_img", _img);
    field("_x", _x);
    field("_y", _y);
}

void ImageScroll::OnStart() {
    if (!_img) _img = Get<Image>();
    // Other images may share the material.
    _img->material = _img->material.Copy();
}

void ImageScroll::OnFrame() {
    // Scaled by the frame time, so the speed does not depend on the frame rate: 0.5 moves half a
    // picture in a second.
    offset += Vec2{_x, _y} * Time::deltaTime();
    _img->material.Edit().scroll = offset;
}
