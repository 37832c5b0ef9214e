// Measures the running game while drawing every frame.
#pragma once

#include <string>

namespace drive {

class Session;

// A line of JSON. A frame costs the main thread's processor time from one presented frame to the next: the update,
// the batching, the calls to OpenGL and the wait for the rasteriser.
std::string Bench(Session& session, int frames);

}  // namespace drive
