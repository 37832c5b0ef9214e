#include "ui/display/masked_guage_bar.h"

REGISTER_COMPONENT(MaskedGuageBar);

namespace {

void MoveWithoutChildren(Object& object, Vec2 position) {
    const Vec2 shift = object.ToLocal(position);
    object.SetPosition(position);
    for (const auto& child : object.Children()) child->SetLocalPosition(child->LocalPosition() - shift);
}

}  // namespace

void MaskedGuageBar::Fields(FieldVisitor& field) {
    UIElement::Fields(field);
    field("Masks", Masks);
    field("ratio", ratio);
}

void MaskedGuageBar::Init() {
    _dest = Owner().Position();
    _start = _dest - Vec2{Owner().Size().x, 0};
}

void MaskedGuageBar::OnRefresh() {
    for (const Ref<Mask>& mask : Masks) MoveWithoutChildren(mask->Owner(), Lerp(_start, _dest, ratio));
    onRefreshEvent.Raise();
}
