/*
 * Sets the rules for a one-shot tween of a skeleton's colour and for one that turns a named bone
 * when code calls PlayTween.
 */
#include "ui/tweens/skeleton_tweens.h"

#include "engine/skeleton/skeleton_view.h"

REGISTER_COMPONENT(TweenColor_SkeletonImage);
REGISTER_COMPONENT(TweenSkelBone_Rotation);

namespace {

constexpr float kBoneTurnSeconds = 0.15f;

}  // namespace

TweenColor_SkeletonImage::TweenColor_SkeletonImage()
    : OneShotTween({.start = StartValue::AlwaysFrom, .endSteps = {Halt, Disable}}) {}

TweenSkelBone_Rotation::TweenSkelBone_Rotation()
    : OneShotTween({.arming = Arming::OnlyByPlay, .start = StartValue::NoReverse, .endSteps = {Snap, Halt}}) {
    duration = kBoneTurnSeconds;
}

void TweenSkelBone_Rotation::Fields(FieldVisitor& field) {
    OneShotTween::Fields(field);
    field.Optional("Skel_This", Skel_This);
}

void TweenSkelBone_Rotation::PlayTween(std::string_view boneName, float target, bool isContinue) {
    // The name has to be set before TakeFromCurrent, because reading the rotation looks the bone
    // up by it. Without isContinue, `from` stays as it was.
    Str_BoneName = boneName;
    to = target;
    if (isContinue) TakeFromCurrent();
    Arm();
}
