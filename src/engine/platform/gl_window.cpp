#include "engine/platform/gl_window.h"

#include <algorithm>
#include <string_view>

#include "engine/core/error.h"
#include "engine/platform/muted_stderr.h"

namespace {

// 16:9, and comfortably inside the desktop.
SDL_Point StartingSize() {
    constexpr int kWidest = 1600;
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int width = std::min({kWidest, desktop.w * 9 / 10, desktop.h * 16 / 10}) / 16 * 16;
    return {width, width * 9 / 16};
}

// Without a display SDL quietly falls back to a driver that shows nothing.
bool FellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// Video stays up until the process ends.
void StartVideo(GlWindow::Kind kind) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (kind == GlWindow::Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    const MutedStderr muted;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error("cannot open the display: {}", SDL_GetError());
    if (!FellBackToNoDisplay()) return;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw Error("there is no display to open a window on: start the game from a graphical session");
}

}  // namespace

GlWindow::GlWindow(Kind kind, const std::string& title) {
    StartVideo(kind);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // Keeps the graphics driver loaded after the window has gone: it leaks its caches each time it is unloaded.
    if (SDL_GL_LoadLibrary(nullptr) != 0) throw Error("cannot load the graphics driver: {}", SDL_GetError());

    const SDL_Point size = kind == Kind::OnDisplay ? StartingSize() : SDL_Point{1, 1};
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) throw Error("cannot open a window: {}", SDL_GetError());
    context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) throw Error("the graphics driver offers no OpenGL ES 2: {}", SDL_GetError());
}

LoaderContext GlWindow::ShareContext() {
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    loaderWindow.reset(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
    if (loaderWindow) loaderContext.reset(SDL_GL_CreateContext(loaderWindow.get()));
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    // Creating a context makes it current.
    SDL_GL_MakeCurrent(window.get(), context.get());
    if (!loaderContext) return {};
    return [this](bool makeCurrent) {
        if (makeCurrent) return SDL_GL_MakeCurrent(loaderWindow.get(), loaderContext.get()) == 0;
        const bool isReleased = SDL_GL_MakeCurrent(loaderWindow.get(), nullptr) == 0;
        // The thread is not SDL's own, so nothing else frees what SDL keeps for it.
        SDL_TLSCleanup();
        return isReleased;
    };
}
