// The one shader: a tinted texture with white fill, grey and additive blending, all set per vertex.
// It is compiled once for each number of textures, since a software rasteriser pays for every sampler it declares.
#pragma once

#include <span>

#include "engine/core/math.h"

class SpriteShader {
public:
    enum Attribute : unsigned { kPosition, kTexel, kColor, kEffects };

    // What a vertex's slot, counted from 1, stands for.
    struct Slot {
        Vec2 textureSize{};
        float unit = 0;
    };

    explicit SpriteShader(int textureCount);
    ~SpriteShader();
    SpriteShader(const SpriteShader&) = delete;
    SpriteShader& operator=(const SpriteShader&) = delete;

    void Use(Vec2 screenSize, std::span<const Slot> slots) const;

private:
    unsigned program;
    int screenSizeUniform;
    int slotsUniform;
};
