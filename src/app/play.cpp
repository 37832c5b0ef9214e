#include "app/play.h"

#include <chrono>

#include "app/launch.h"
#include "engine/io/resources.h"
#include "engine/platform/window.h"

void Play(const LaunchOptions& options) {
    using Clock = std::chrono::steady_clock;

    const Launch launch(options);
    Window window("Third Touch");
    window.SetIcon(Bitmap::DecodePng(Service<Resources>().Read("Texture/Brand/Icon.png")));

    Engine& engine = Engine::Get();
    for (Clock::time_point last = Clock::now(); !engine.HasQuit();) {
        window.PumpEvents();
        const Clock::time_point now = Clock::now();
        engine.RunFrame(std::chrono::duration<float>(now - std::exchange(last, now)).count());
        window.Present();
    }
}
