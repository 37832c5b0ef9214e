// Draws the engine's current state: the world through the main camera, then the screen canvases.
// It needs a current OpenGL context, which `Window` and `Offscreen` provide.
#pragma once

#include <memory>

#include "engine/render/bitmap.h"
#include "engine/render/loader_context.h"

class Batch;
class DrawList;
class GlDevice;

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    // Walking the scene, painting texts and batching: everything before OpenGL takes over.
    double cpuMilliseconds = 0;
    size_t textureBytes = 0;
};

class Renderer {
public:
    static constexpr size_t kTextureBudgetBytes = size_t{160} << 20;

    explicit Renderer(size_t textureBudgetBytes = kTextureBudgetBytes, LoaderContext loader = {});
    ~Renderer();

    FrameStats Draw();
    // What was drawn last.
    Bitmap ReadPixels() const;
    // Pictures go to the card from then on as the loader context lets them.
    void AttachLoader(LoaderContext loader);
    // Whether the coming frames compile variants of the shader, as asked through `WarmUp`.
    bool IsWarmingUp() const;

private:
    std::unique_ptr<DrawList> list;
    std::unique_ptr<Batch> batch;
    std::unique_ptr<GlDevice> device;
    int sceneUnloads = 0;
};
