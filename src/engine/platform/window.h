// The game's resizable window. Each turn of the main loop calls `PumpEvents`, runs the engine's frame and calls
// `Present`. It needs a running engine.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"

class EventTranslator;
class GlWindow;

class Window {
public:
    // Throws, with a message for the player, when there is no display.
    explicit Window(const std::string& title);
    ~Window();

    void SetIcon(Bitmap icon);

    // Hands what has happened to the engine: input, a new size, minimising as a pause, closing as a quit.
    void PumpEvents();
    // Draws and shows the frame, then waits for as long as keeps the frame rate of the `WindowPolicy`.
    void Present();

private:
    void FitScreen();
    void FollowPolicy();
    void AwaitNextFrame();

    std::unique_ptr<GlWindow> window;
    std::unique_ptr<EventTranslator> translator;
    Renderer renderer;
    bool isMinimised = false;
    bool hasShown = false;
    bool hasLoader = false;
    double nextFrameDue = 0;
};
