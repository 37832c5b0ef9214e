/*
 * Joins SDL to the running engine: events go through the translator to `Input`, and frames come
 * back through the renderer. `PumpEvents` takes over the window's size and the policy before it
 * translates anything, so positions are scaled by the current size. It also notes whether the
 * window is minimised, and `Present` then skips the drawing but still waits out the frame.
 */
#include "engine/platform/window.h"

#include <utility>

#include "engine/io/window_focus.h"
#include "engine/io/window_policy.h"
#include "engine/platform/event_translator.h"
#include "engine/platform/gl_window.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"

namespace {

constexpr SDL_Point kSmallestSize{480, 270};

// Seconds from an arbitrary start; only differences mean anything.
double Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

Window::Window(const std::string& title)
    : window(std::make_unique<GlWindow>(GlWindow::Kind::OnDisplay, title)),
      translator(std::make_unique<EventTranslator>()),
      // The context that loads pictures comes after the first frame, which needs only the splash.
      renderer(Renderer::kTextureBudgetBytes) {
    // The click that brings the window to the front counts as input too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetWindowMinimumSize(window->Handle(), kSmallestSize.x, kSmallestSize.y);
    // Adaptive where it is offered, so that a late frame does not halve the rate.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    FitScreen();
}

Window::~Window() = default;

void Window::SetIcon(Bitmap icon) {
    // The surface borrows the pixels of `icon`, which therefore has to outlive it; SDL keeps its
    // own copy for the window.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(icon.bytes.data(), icon.width, icon.height, 8 * Bitmap::kChannels,
                                           icon.width * Bitmap::kChannels, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window->Handle(), surface);
    SDL_FreeSurface(surface);
}

void Window::PumpEvents() {
    SDL_PumpEvents();
    FitScreen();
    FollowPolicy();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) Engine::Get().Quit();
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            Service<WindowFocus>().onLost.Raise();
        }
        if (std::optional<InputEvent> input = translator->Translate(event)) Service<Input>().Post(std::move(*input));
    }

    const bool isMinimisedNow = (SDL_GetWindowFlags(window->Handle()) & SDL_WINDOW_MINIMIZED) != 0;
    // `exchange` returns the previous state, so the engine hears of it only on the turn when it
    // flips.
    if (std::exchange(isMinimised, isMinimisedNow) != isMinimisedNow) Engine::Get().SetPaused(isMinimised);

    // An input method would otherwise swallow the keys that play the game.
    const bool wantsText = Service<Input>().WantsText();
    if (wantsText != (SDL_IsTextInputActive() == SDL_TRUE)) wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::Present() {
    if (!isMinimised) {
        // The first drawn frame stops at `hasShown` and leaves `hasLoader` alone. The second sets
        // it and attaches the loader, and later ones find it set, so an empty context is not asked
        // for again.
        if (hasShown && !std::exchange(hasLoader, true)) renderer.AttachLoader(window->ShareContext());
        renderer.Draw();
        SDL_GL_SwapWindow(window->Handle());
        hasShown = true;
    }
    AwaitNextFrame();
}

void Window::FitScreen() {
    SDL_Point points;
    SDL_Point pixels;
    SDL_GetWindowSize(window->Handle(), &points.x, &points.y);
    SDL_GL_GetDrawableSize(window->Handle(), &pixels.x, &pixels.y);
    translator->SetSizes({points.x, points.y}, {pixels.x, pixels.y});
    Service<Screen>().Resize(pixels.x, pixels.y);
}

void Window::FollowPolicy() {
    const WindowPolicy& policy = Service<WindowPolicy>();
    translator->SetMultiTouch(policy.isMultiTouch);
    // Both return at once when nothing changes.
    policy.keepsScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

// At 50 frames a second, a frame due at 10.00 puts the next at 10.02. Reached at 10.0075, that
// leaves 12.5 ms, cut to 12 for SDL. Reached at 10.05, it moves the due time to 10.05 and does not
// wait.
void Window::AwaitNextFrame() {
    // A late frame is not made up for by hurrying the next ones.
    nextFrameDue = std::max(nextFrameDue + 1.0 / Service<WindowPolicy>().frameRate, Now());
    const double wait = nextFrameDue - Now();
    if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000));
}
