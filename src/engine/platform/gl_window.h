// An SDL window with a current OpenGL ES 2 context, on the display or without one. Private to this folder.
#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "engine/render/loader_context.h"

class GlWindow {
public:
    enum class Kind { OnDisplay, Offscreen };

    // Throws when there is no display to open it on, or no usable graphics driver.
    GlWindow(Kind kind, const std::string& title);

    SDL_Window* Handle() const { return window.get(); }

    // A second context, on a hidden window, that shares the textures; empty when the driver offers none.
    LoaderContext ShareContext();

private:
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> loaderWindow{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> loaderContext{nullptr, SDL_GL_DeleteContext};
};
