// The size of what the game is shown on, with or without a window, and the canvas that follows from it.
// Screen points are pixels from the bottom left corner. Canvas points are design pixels from the centre, scaled so
// that the whole design size always fits: other shapes of screen only add room.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/system.h"

class Screen final : public System {
public:
    static constexpr Vec2 kDesignSize{1920, 1080};

    // Also resizes the screen canvases.
    void Resize(int width, int height);

    int Width() const { return static_cast<int>(size.x); }
    int Height() const { return static_cast<int>(size.y); }
    Vec2 Size() const { return size; }
    float Aspect() const { return size.x / size.y; }

    // Screen pixels per design pixel.
    float CanvasScale() const { return std::min(size.x / kDesignSize.x, size.y / kDesignSize.y); }
    Vec2 CanvasSize() const { return size / CanvasScale(); }
    Affine CanvasView() const { return Affine::From(size * 0.5f, 0, Vec2{CanvasScale()}); }
    Vec2 CanvasToScreen(Vec2 point) const { return CanvasView().Point(point); }
    Vec2 ScreenToCanvas(Vec2 point) const { return (point - size * 0.5f) / CanvasScale(); }

private:
    Vec2 size = kDesignSize;
};
