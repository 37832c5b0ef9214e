#include "ui/display/rotators.h"

#include "app/time.h"

REGISTER_COMPONENT(SelfRotator);
REGISTER_COMPONENT(RectRotate);

namespace {

// Angles stay within one turn, or hours of spinning would wear their precision away.
void Spin(Object& object, Vec3 degreesPerSecond) {
    const Vec3 angles = Vec3{object.Turn(), object.Rotation()} + degreesPerSecond * Time::deltaTime();
    object.SetTurn({std::fmod(angles.x, 360.0f), std::fmod(angles.y, 360.0f)});
    object.SetRotation(std::fmod(angles.z, 360.0f));
}

}  // namespace

void SelfRotator::Fields(FieldVisitor& field) {
    field("Direction", Direction);
    field("Speed", Speed);
}

void SelfRotator::OnFrame() { Spin(Owner(), Direction * Speed); }

void RectRotate::Fields(FieldVisitor& field) {
    field("Vec3", Vec3);
    field("Speed", Speed);
    field("isPlay", isPlay);
}

void RectRotate::OnFrame() {
    if (isPlay) Spin(Owner(), Vec3 * Speed);
}
