// Sends a finished batch to OpenGL ES 2 and reads the result back. It needs a current context for all its life.
#pragma once

#include <map>

#include "engine/render/batch.h"
#include "engine/render/bitmap.h"
#include "engine/render/gl/sprite_shader.h"
#include "engine/render/gl/texture_store.h"

class GlDevice {
public:
    GlDevice(size_t textureBudgetBytes, LoaderContext loader);
    ~GlDevice();

    void Draw(const Batch& batch, Color background);
    Bitmap ReadPixels() const;

    size_t TextureBytes() const { return textures.ResidentBytes(); }

private:
    void Draw(const Batch::Call& call);

    TextureStore textures;
    std::map<int, SpriteShader> shadersByTextureCount;
    unsigned vertexBuffer = 0;
    Vec2 screenSize{};
};
