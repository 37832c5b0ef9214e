// An orthographic view of the world, centred on its object. The camera that was switched on last draws the world.
// Screen points are pixels from the bottom left corner.
#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

class Camera final : public Component {
public:
    static constexpr Color kDefaultBackground{0x22 / 255.0f, 0x1A / 255.0f, 0x4A / 255.0f};
    static constexpr float kDefaultHalfHeight = 5;

    // Null when no camera is switched on.
    static Camera* Main();
    // From the world to the screen as it is drawn: between physics steps.
    static Affine DrawnView();

    void Fields(FieldVisitor& field) override;
    void OnEnable() override;
    void OnDisable() override;

    Vec2 WorldToScreen(Vec2 point) const { return View().Point(point); }
    Vec2 ScreenToWorld(Vec2 point) const { return View().Inverse().Point(point); }
    // (0, 0) is the bottom left of the view and (1, 1) its top right.
    Vec2 WorldToViewport(Vec2 point) const;

    // Of the view, in world units.
    float halfHeight = kDefaultHalfHeight;
    // Degrees, counter-clockwise, on top of the object's rotation.
    float roll = 0;
    Color background = kDefaultBackground;

private:
    Affine View() const;
};
