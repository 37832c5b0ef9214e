// Draws the engine's current state without a display, at the size of the `Screen`: for the driver and for tests.
// It may outlive one engine and serve the next. A process has one at a time, and then no `Window`.
#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"

class GlWindow;

class Offscreen {
public:
    explicit Offscreen(size_t textureBudgetBytes = Renderer::kTextureBudgetBytes);
    ~Offscreen();

    // Returns when the rasteriser has finished.
    FrameStats Draw();
    Bitmap Screenshot();
    bool IsWarmingUp() const { return renderer.IsWarmingUp(); }

private:
    void FitTargetToScreen();

    std::unique_ptr<GlWindow> window;
    Renderer renderer;
    unsigned target = 0;
    Vec2 targetSize{};
};
