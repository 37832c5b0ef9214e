// What tween components can animate. A property names its kind of value and a new tween's two end values, finds its
// target on the tween's object, and writes to it. A target that is missing is an error; one that is gone is left alone.
#pragma once

#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"

class AlphaGroup;
class Camera;
class Image;
class Label;
class Mask;
class Object;
class SkeletonView;
class Slider;
class SpriteView;

template <class T>
struct ZeroToZero {
    using Value = T;
    static constexpr T kFrom{};
    static constexpr T kTo{};
};

struct ZeroToOne {
    using Value = float;
    static constexpr float kFrom = 0;
    static constexpr float kTo = 1;
};

struct OnObject {
    void Find(Object& owner) { object = &owner; }

    Object* object = nullptr;
};

template <class Target>
struct OnComponent {
    // Keeps a target that is already set.
    void Find(Object& owner);

    Ref<Target> target;
};

// Local, which for a widget means anchored.
struct PositionProperty : ZeroToZero<Vec2>, OnObject {
    Vec2 Read() const;
    void Write(Vec2 value) const;
};

struct SizeDeltaProperty : ZeroToZero<Vec2>, OnObject {
    void Write(Vec2 value) const;
};

struct ScaleProperty : OnObject {
    using Value = Vec2;
    static constexpr Vec2 kFrom{1, 1};
    static constexpr Vec2 kTo{1, 1};

    void Write(Vec2 value) const;
};

// Degrees: the turns about x and y, and the rotation in the world about z.
struct RotationProperty : ZeroToZero<Vec3>, OnObject {
    Vec3 Read() const;
    void Write(Vec3 value) const;
};

// Adds the group when the object has none.
struct GroupAlphaProperty : ZeroToOne {
    void Find(Object& owner);
    float Read() const;
    void Write(float value) const;

    Ref<AlphaGroup> target;
};

template <class Target>
struct ColorProperty : ZeroToZero<Color>, OnComponent<Target> {
    void Write(const Color& value) const;
};

// Writes the whole colour: the alpha it is given with the tint it took last.
struct SpriteAlphaProperty : ZeroToOne, OnComponent<SpriteView> {
    void TakeTint(Object& owner);
    float Read() const;
    void Write(float value);

    std::optional<Color> tint;
};

struct FillAmountProperty : ZeroToOne, OnComponent<Image> {
    void Write(float value) const;
};

// Left, bottom, right, top.
struct MaskInsetsProperty : ZeroToZero<Vec4>, OnComponent<Mask> {
    void Write(Vec4 value) const;
};

struct SliderProperty : ZeroToOne, OnComponent<Slider> {
    float Read() const;
    void Write(float value) const;
};

struct LabelAlphaProperty : ZeroToOne, OnComponent<Label> {
    float Read() const;
    void Write(float value) const;
};

struct FontSizeProperty : ZeroToOne, OnComponent<Label> {
    float Read() const;
    void Write(float value) const;
};

struct CameraSizeProperty : ZeroToOne, OnComponent<Camera> {
    float Read() const;
    void Write(float value) const;
};

// A named value of the material of the object's image. Without either there is no `material`.
struct MaterialProperty : ZeroToOne {
    void Find(Object& owner);
    void Write(float value);

    Material material;
    std::string name;
};

struct BoneRotationProperty : ZeroToZero<float>, OnComponent<SkeletonView> {
    float Read() const;
    void Write(float value) const;

    std::string boneName;

private:
    int Bone() const;
};
