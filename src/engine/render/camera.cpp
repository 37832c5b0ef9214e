/*
 * Keeps the enabled cameras in one shared list and builds the world-to-pixel transform from the
 * latest. OnEnable and OnDisable maintain the list, Main reads its end, and both kinds of view go
 * through ViewFrom.
 */
#include "engine/render/camera.h"

#include <vector>

#include "engine/render/screen.h"

REGISTER_COMPONENT(Camera);

namespace {

struct Cameras final : System {
    std::vector<Camera*> enabled;
};

Affine ViewFrom(const Affine& eye, float roll, float halfHeight) {
    const Vec2 screen = Service<Screen>().Size();
    // World units per pixel: a half height of 5 on a screen 1000 pixels high gives 0.01.
    const Affine pixelsToWorld = Affine::From(eye.origin, AngleOf(eye.x) + roll, Vec2{2 * halfHeight / screen.y});
    Affine view = pixelsToWorld.Inverse();
    // The inverse puts the eye at pixel (0, 0); this moves it to the middle.
    view.origin += screen * 0.5f;
    return view;
}

}  // namespace

Camera* Camera::Main() {
    const std::vector<Camera*>& enabled = Service<Cameras>().enabled;
    return enabled.empty() ? nullptr : enabled.back();
}

Affine Camera::DrawnView() {
    const Camera* camera = Main();
    if (!camera) return ViewFrom({}, 0, kDefaultHalfHeight);
    return ViewFrom(camera->Owner().DrawnTransform(), camera->roll, camera->halfHeight);
}

void Camera::Fields(FieldVisitor& field) {
    field("halfHeight", halfHeight);
    field("roll", roll);
    field("background", background);
}

void Camera::OnEnable() { Service<Cameras>().enabled.push_back(this); }

void Camera::OnDisable() { std::erase(Service<Cameras>().enabled, this); }

Vec2 Camera::WorldToViewport(Vec2 point) const { return WorldToScreen(point) / Service<Screen>().Size(); }

Affine Camera::View() const { return ViewFrom(Owner().WorldTransform(), roll, halfHeight); }
