// The one shader: a tinted texture with white fill, grey and additive blending, all set per vertex.
// It is compiled once for each number of textures, since a software rasteriser pays for every sampler it declares.
#pragma once

#include <span>

#include "engine/core/math.h"

class SpriteShader {
public:
    enum Attribute : unsigned { kPosition, kTexel, kColor, kEffects };

    explicit SpriteShader(int textureCount);
    ~SpriteShader();
    SpriteShader(const SpriteShader&) = delete;
    SpriteShader& operator=(const SpriteShader&) = delete;

    // Takes the sizes of the textures that are bound to units 0 and up.
    void Use(Vec2 screenSize, std::span<const Vec2> textureSizes) const;

private:
    unsigned program;
    int screenSizeUniform;
    int textureSizesUniform;
};
