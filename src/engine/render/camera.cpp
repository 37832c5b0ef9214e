#include "engine/render/camera.h"

#include <vector>

#include "engine/render/screen.h"
#include "engine/scene/frame_clock.h"

REGISTER_COMPONENT(Camera);

namespace {

// Radians a second. The two differ so that the jolts never line up.
constexpr Vec2 kShakeSpeed{97, 131};

struct Cameras final : System {
    std::vector<Camera*> enabled;
};

Affine ViewFrom(const Affine& eye, float roll, float halfHeight) {
    const Vec2 screen = Service<Screen>().Size();
    const Affine pixelsToWorld = Affine::From(eye.origin, AngleOf(eye.x) + roll, Vec2{2 * halfHeight / screen.y});
    Affine view = pixelsToWorld.Inverse();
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
    Affine eye = camera->Owner().DrawnTransform();
    const Vec2 phase = kShakeSpeed * camera->shakeLeft;
    eye.origin += Vec2{std::sin(phase.x), std::cos(phase.y)} * camera->ShakeReach();
    return ViewFrom(eye, camera->roll, camera->halfHeight);
}

void Camera::Fields(FieldVisitor& field) {
    field("halfHeight", halfHeight);
    field("roll", roll);
    field("background", background);
}

void Camera::OnEnable() { Service<Cameras>().enabled.push_back(this); }

void Camera::OnDisable() { std::erase(Service<Cameras>().enabled, this); }

void Camera::OnLateFrame() { shakeLeft = std::max(shakeLeft - Service<FrameClock>().UnscaledDeltaTime(), 0.0f); }

Vec2 Camera::WorldToViewport(Vec2 point) const { return WorldToScreen(point) / Service<Screen>().Size(); }

void Camera::Shake(float strength, float seconds) {
    if (strength < ShakeReach()) return;
    shakeStrength = strength;
    shakeSeconds = shakeLeft = seconds;
}

Affine Camera::View() const { return ViewFrom(Owner().WorldTransform(), roll, halfHeight); }

float Camera::ShakeReach() const { return shakeLeft > 0 ? shakeStrength * shakeLeft / shakeSeconds : 0; }
