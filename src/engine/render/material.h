// How a picture is shaded beyond its tint. A material is a handle: every copy of the handle sees the same
// values, so take a `Copy()` before changing one for a single drawable.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/math.h"

struct Shading {
    float whiteFill = 0;  // 1 turns the picture into a white silhouette.
    float grey = 0;       // 1 takes all colour out.
    bool additive = false;
    Vec2 scroll{};  // Shifts the picture, wrapping round, in picture sizes. Sliced pictures do not scroll.
};

class Material {
public:
    // No material: plain shading.
    Material() = default;
    explicit Material(const Shading& shading) : shading(std::make_shared<Shading>(shading)) {}

    // The shared "Plain", "Grey", "White" or "Additive"; any other name throws.
    static Material Named(std::string_view name);

    explicit operator bool() const { return shading != nullptr; }
    bool operator==(const Material&) const = default;

    Material Copy() const { return Material(Values()); }
    Shading Values() const { return shading ? *shading : Shading{}; }
    // An empty handle first gets a material of its own.
    Shading& Edit();
    // Sets "_FillPhase", "_Grey", "_ScrollX" or "_ScrollY"; any other name throws.
    void SetFloat(std::string_view property, float value);

private:
    std::shared_ptr<Shading> shading;
};

// An empty text is no material.
void ParseValue(std::string_view text, Material& material);
