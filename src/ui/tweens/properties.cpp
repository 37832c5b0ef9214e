/*
 * Moves values between the tweens and what they animate: an object's own transform, or a component
 * found on it. Find has to come first, since it settles the target that Read and Write use. Writes
 * to a component check the reference and do nothing once it is empty, while reads have no such
 * check and need a live target. Sprite alpha also keeps a tint between writes, and a bone is
 * looked up by name on every access.
 */
#include "ui/tweens/properties.h"

#include "engine/core/error.h"
#include "engine/render/alpha_group.h"
#include "engine/render/camera.h"
#include "engine/render/mask.h"
#include "engine/render/sprite_view.h"
#include "engine/scene/object.h"
#include "engine/skeleton/skeleton_view.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"

template <class Target>
void OnComponent<Target>::Find(Object& owner) {
    // A target set beforehand wins over the owner's own component, so a tween can animate
    // something on another object.
    if (!target) target = owner.Get<Target>();
    if (!target) throw Error("the tween on \"{}\" has nothing to animate", owner.Name());
}

// The body of Find is visible only in this file, so each component type given to OnComponent needs
// an instantiation here to link.
template struct OnComponent<Camera>;
template struct OnComponent<Image>;
template struct OnComponent<Label>;
template struct OnComponent<Mask>;
template struct OnComponent<SkeletonView>;
template struct OnComponent<Slider>;
template struct OnComponent<SpriteView>;

Vec2 PositionProperty::Read() const { return object->AnchoredPosition(); }
void PositionProperty::Write(Vec2 value) const { object->SetAnchoredPosition(value); }

void SizeDeltaProperty::Write(Vec2 value) const { object->SetSizeDelta(value); }

void ScaleProperty::Write(Vec2 value) const { object->SetScale(value); }

Vec3 RotationProperty::Read() const { return {object->Turn(), object->WorldRotation()}; }

void RotationProperty::Write(Vec3 value) const {
    object->SetTurn({value.x, value.y});
    object->SetWorldRotation(value.z);
}

void GroupAlphaProperty::Find(Object& owner) {
    if (!target) target = owner.GetOrAdd<AlphaGroup>();
}

float GroupAlphaProperty::Read() const { return target->alpha; }

void GroupAlphaProperty::Write(float value) const {
    if (target) target->alpha = value;
}

template <class Target>
void ColorProperty<Target>::Write(const Color& value) const {
    if (this->target) this->target->color = value;
}

template struct ColorProperty<Image>;
template struct ColorProperty<SkeletonView>;
template struct ColorProperty<SpriteView>;

// Replaces any earlier tint, so a colour set on the sprite since then survives the next write.
void SpriteAlphaProperty::TakeTint(Object& owner) {
    Find(owner);
    tint = target->color;
}

float SpriteAlphaProperty::Read() const { return target->color.a; }

void SpriteAlphaProperty::Write(float value) {
    if (!target) return;
    // Without a TakeTint the first write takes the present colour. With a tint of (1, 0.5, 0, 1),
    // writing 0.25 gives (1, 0.5, 0, 0.25).
    if (!tint) tint = target->color;
    target->color = tint->WithAlpha(value);
}

void FillAmountProperty::Write(float value) const {
    // A curve that overshoots to 1.2 still fills to 1.
    if (target) target->fillAmount = Clamp01(value);
}

void MaskInsetsProperty::Write(Vec4 value) const {
    // The value {1, 2, 3, 4} becomes left 1, bottom 2, right 3, top 4.
    if (target) target->insets = {.left = value.x, .top = value.w, .right = value.z, .bottom = value.y};
}

float SliderProperty::Read() const { return target->Value(); }

void SliderProperty::Write(float value) const {
    if (target) target->SetValue(value);
}

float LabelAlphaProperty::Read() const { return target->Alpha(); }

void LabelAlphaProperty::Write(float value) const {
    if (target) target->SetAlpha(value);
}

float FontSizeProperty::Read() const { return target->FontSize(); }

void FontSizeProperty::Write(float value) const {
    if (target) target->SetFontSize(value);
}

float CameraSizeProperty::Read() const { return target->halfHeight; }

void CameraSizeProperty::Write(float value) const {
    if (target) target->halfHeight = value;
}

// Looks the image up anew on every call, and a missing image is no error here: the writes then do
// nothing.
void MaterialProperty::Find(Object& owner) {
    const Image* image = owner.Get<Image>();
    material = image ? image->material : Material();
}

void MaterialProperty::Write(float value) {
    if (material && !name.empty()) material.SetFloat(name, value);
}

float BoneRotationProperty::Read() const { return target->GetSkeleton().BoneRotation(Bone()); }

void BoneRotationProperty::Write(float value) const {
    // The target is tested first because Bone() dereferences it.
    if (target) target->GetSkeleton().SetBoneRotation(Bone(), value);
}

int BoneRotationProperty::Bone() const {
    const std::optional<int> bone = target->GetSkeleton().FindBone(boneName);
    if (!bone) throw Error("the skeleton has no bone \"{}\"", boneName);
    return *bone;
}
