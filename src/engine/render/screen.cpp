/*
 * Stores the new size, at least one pixel a side, before the canvases refit, and leaves them alone
 * when it is unchanged.
 */
#include "engine/render/screen.h"

#include "engine/render/canvas.h"
#include "engine/scene/scenes.h"

void Screen::Resize(int width, int height) {
    const Vec2 wanted(std::max(width, 1), std::max(height, 1));
    if (std::exchange(size, wanted) == wanted) return;
    for (const Ref<Canvas>& canvas : Service<Scenes>().FindAll<Canvas>()) canvas->FitScreen();
}
