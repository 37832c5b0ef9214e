#include "ui/display/rect_fitters.h"

#include "engine/scene/scenes.h"

REGISTER_COMPONENT(FixBgResolution);
REGISTER_COMPONENT(FixLayoutMaxSize);
REGISTER_COMPONENT(ReviveRectPostion);

void FixBgResolution::OnStart() {
    RootCanvas = Service<Scenes>().Find("[Root]Canvas");
    Img_Target = Get<Image>();
}

void FixBgResolution::OnStep() {
    if (!RootCanvas || !Img_Target->sprite || RootCanvas->Size() == curRootSize) return;
    curRootSize = RootCanvas->Size();
    const Vec2 sprite = Img_Target->sprite.Size();
    const float widthAtFullHeight = curRootSize.y * sprite.x / sprite.y;
    Owner().SetSize(widthAtFullHeight < curRootSize.x ? Vec2{curRootSize.x, curRootSize.x * sprite.y / sprite.x}
                                                      : Vec2{widthAtFullHeight, curRootSize.y});
}

void FixLayoutMaxSize::Fields(FieldVisitor& field) {
    field.Optional("RectTr_This", RectTr_This);
    field("MaxWidth", MaxWidth);
    field("MaxHeight", MaxHeight);
}

void FixLayoutMaxSize::OnStep() {
    if (!RectTr_This) RectTr_This = &Owner();
    if (RectTr_This->SizeDelta().x <= MaxWidth && RectTr_This->SizeDelta().y <= MaxHeight) return;
    RectTr_This = &Owner();
    Owner().SetSize({std::min(MaxWidth, Owner().SizeDelta().x), std::min(MaxHeight, Owner().SizeDelta().y)});
}
