// A gauge that is revealed by sliding masks over content that stays in place.
#pragma once

#include <vector>

#include "engine/render/mask.h"
#include "ui/windows/ui_element.h"

class MaskedGuageBar : public UIElement {
public:
    void Fields(FieldVisitor& field) override;
    void Init() override;
    void OnRefresh() override;

    std::vector<Ref<Mask>> Masks;
    float ratio = 0;
    Event<> onRefreshEvent;

private:
    // Where the masks stand in the world when the gauge is empty, and when it is full.
    Vec2 _start{};
    Vec2 _dest{};
};
