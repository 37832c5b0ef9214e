// Deals a card from the lower right corner of the screen to its place, turning it face up on the way.
// Cards of a higher order start later, further right and lower in the pile.
#pragma once

#include "engine/render/canvas.h"
#include "engine/tween/curve.h"

class UICityCardAction final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void Setup(Callback actionEnd, int orderIndex);
    void GoAction() { isTween = true; }

    Ref<Object> rect;
    Ref<Canvas> Cavas;
    Curve curve;
    float duration = 1;
    Vec3 from_rot{};
    Vec3 to_rot{};
    Vec2 from_pos{};
    Vec2 to_pos{};
    Vec2 from_scale{};
    Vec2 to_scale{};
    Ref<Object> Obj_Card_Back;

private:
    void OnFrame() override;
    void Pose(float weight);

    float delay_duration = 0;
    float delay_time = 0;
    float time = 0;
    Callback Action_End;
    bool isTween = false;
};
