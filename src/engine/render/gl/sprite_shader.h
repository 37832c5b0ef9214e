// The one shader: a tinted texture with white fill, grey and additive blending, all set per vertex.
// It is compiled once for each number of textures, since a software rasteriser pays for every sampler it declares.
#pragma once

#include <span>
#include <vector>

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

    // Makes this the program in use.
    void Select() const;
    // Sends the values that differ from those that the program holds.
    void Send(Vec2 screenSize, std::span<const Slot> slots);

private:
    unsigned program;
    int screenSizeUniform;
    int slotsUniform;
    // What the program holds, since the driver checks its state again before the next draw for every value sent.
    Vec2 sentScreenSize{};
    std::vector<Slot> sentSlots;
};
