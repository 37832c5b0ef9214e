// Components that keep their own rectangle at a size or in a place.
#pragma once

#include "engine/widgets/image.h"

// Sizes its image so that it covers the root canvas and keeps its shape.
class FixBgResolution final : public Component {
private:
    void OnStart() override;
    void OnStep() override;

    Ref<Object> RootCanvas;
    Ref<Image> Img_Target;
    Vec2 curRootSize{};
};

class FixLayoutMaxSize final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    Ref<Object> RectTr_This;
    float MaxWidth = 0;
    float MaxHeight = 0;

private:
    void OnStep() override;
};

// Puts its object back in place each time it is enabled.
class ReviveRectPostion final : public Component {
public:
    void Fields(FieldVisitor& field) override { field("Postion", Postion); }

    Vec2 Postion{};

private:
    void OnEnable() override { Owner().SetAnchoredPosition(Postion); }
};
