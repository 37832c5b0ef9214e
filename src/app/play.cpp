/*
 * Runs the game in real time: each pass pumps the window's events, advances the engine by the time
 * passed and presents the picture.
 */
#include "app/play.h"

#include <chrono>

#include "app/launch.h"
#include "engine/core/log.h"
#include "engine/io/configuration.h"
#include "engine/io/resources.h"
#include "engine/platform/window.h"

void Play(const LaunchOptions& options) {
    using Clock = std::chrono::steady_clock;

    // Declared before the window, so it is destroyed after it.
    const Launch launch(options);
    Window window("Third Touch");

    Engine& engine = Engine::Get();
    bool hasDrawn = false;
    for (Clock::time_point last = Clock::now();;) {
        window.PumpEvents();
        if (engine.HasQuit()) return;
        const Clock::time_point now = Clock::now();
        // `last` moves on to `now` and yields the previous start: passes begun at 10.000 and
        // 10.016 seconds give a step of 0.016.
        engine.RunFrame(std::chrono::duration<float>(now - std::exchange(last, now)).count());
        window.Present();
        // True once only, after the first picture is presented.
        if (!std::exchange(hasDrawn, true)) {
            Log::Debug("the first frame is drawn");
            // Neither is needed to show the splash.
            window.SetIcon(Service<Resources>().Parse("Texture/Brand/Icon.png", Bitmap::DecodePng));
            ConnectToSoundCard();
        }
        if (Log::HasResourceError()) throw Error("the game's files are damaged: build or install it again");
    }
}
