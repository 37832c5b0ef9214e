// Sends a finished batch to OpenGL ES 2 and reads the result back. It needs a current context for all its life.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <span>
#include <vector>

#include "engine/render/batch.h"
#include "engine/render/bitmap.h"
#include "engine/render/gl/sprite_shader.h"
#include "engine/render/gl/texture_store.h"

class GlDevice {
public:
    GlDevice(size_t textureBudgetBytes, LoaderContext loader);
    ~GlDevice();

    void Draw(const Batch& batch, Color background);
    // From the next frame on, compiles a few of the rasteriser's variants of the shader in each, until every mix of
    // textures that a call can bind has been met once.
    void StartWarmUp();
    bool IsWarmingUp() const { return !mixesToWarm.empty(); }
    Bitmap ReadPixels() const;

    size_t TextureBytes() const { return textures.ResidentBytes(); }
    void ReadAhead(Texture& texture) { textures.ReadAhead(texture); }
    void AttachLoader(LoaderContext loader) { textures.AttachLoader(std::move(loader)); }
    void NewScene() {
        textures.NewScene();
        framesInScene = 0;
    }

    // What a draw call binds, as far as the rasteriser's compiled variants go.
    struct Mix {
        int textures = 0;
        int mipmapped = 0;
        bool blends = true;
        bool filtersLevels = false;
    };

private:
    void Draw(const Batch::Call& call);
    void Draw(std::span<const TextureStore::Resident> callTextures, bool needsBlending, bool needsMipmaps,
              int baseVertex, int firstIndex, int indexCount);
    void Send(std::span<const Batch::Vertex> vertices, std::span<const Batch::Index> indices);
    static void Fill(unsigned target, size_t& room, std::span<const std::byte> bytes);
    void WarmUp();

    TextureStore textures;
    std::map<int, SpriteShader> shadersByTextureCount;
    const SpriteShader* shaderInUse = nullptr;
    std::vector<Mix> mixesToWarm;
    bool hasWarmedUp = false;
    int framesInScene = 0;                                 // Drawn since the scene began, after the warm-up.
    std::array<TextureStore::Resident, 2> warmUpTextures;  // Without mipmaps, then with.
    std::vector<TextureStore::Drawn> frameTextures;        // Kept for its room.
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    size_t vertexRoom = 0;  // Bytes that each buffer holds.
    size_t indexRoom = 0;
    int describedFrom = -1;  // The vertex that the attributes start at.
    Vec2 screenSize{};
};
