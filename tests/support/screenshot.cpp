/*
 * Both calls go through the one offscreen renderer held by a system that the service lookup
 * supplies.
 */
#include "support/screenshot.h"

#include "engine/platform/offscreen.h"
#include "engine/scene/engine.h"

namespace {

struct TestDisplay final : System {
    Offscreen offscreen;
};

}  // namespace

Bitmap Screenshot() { return Service<TestDisplay>().offscreen.Screenshot(); }

FrameStats DrawFrame() { return Service<TestDisplay>().offscreen.Draw(); }
