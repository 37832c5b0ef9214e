// Vectors, rectangles and the few float helpers that the rules are written in.
// Everything is 32-bit, y points up and angles are degrees, counter-clockwise.
#pragma once

#include <algorithm>
#include <cmath>

#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>

// A default-constructed vector is uninitialised: write `Vec2 offset{};`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Blends without clamping the weight.
template <class T>
constexpr T Mix(const T& from, const T& to, float weight) {
    return from + (to - from) * weight;
}

// Blends with the weight clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float weight) {
    return Mix(from, to, Clamp01(weight));
}

// Where `value` lies between the two ends, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }

// The unit vector of `v`; zero for a vector too short to have a direction.
inline Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vec2{};
}

inline Vec2 DirectionOf(float degrees) { return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)}; }
inline float AngleOf(Vec2 v) { return std::atan2(v.y, v.x) * kRadToDeg; }

struct Rect {
    Vec2 min{};
    Vec2 max{};

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    Rect Union(const Rect& other) const {
        return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
                {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
    }
    bool operator==(const Rect&) const = default;
};

// A 2D affine transform: the images of the two axes and of the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{};

    // Scales, then rotates, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 axis = degrees == 0 ? Vec2{1, 0} : DirectionOf(degrees);
        return {axis * scale.x, Vec2{-axis.y, axis.x} * scale.y, position};
    }

    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    float Determinant() const { return x.x * y.y - x.y * y.x; }

    // A collapsed transform has no inverse and maps everything to the origin.
    Affine Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0) return {{}, {}, {}};
        Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant, {}};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }

    // The smallest upright rectangle around the transformed one.
    Rect Bounds(const Rect& rect) const {
        const Vec2 half = rect.Size() * 0.5f;
        const Vec2 reach{std::abs(x.x * half.x) + std::abs(y.x * half.y),
                         std::abs(x.y * half.x) + std::abs(y.y * half.y)};
        const Vec2 centre = Point(rect.Centre());
        return {centre - reach, centre + reach};
    }

    // Applies `inner` first.
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
};
