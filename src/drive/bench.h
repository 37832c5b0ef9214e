// Measures the running game while drawing every frame.
#pragma once

#include <string>

namespace drive {

class Session;

// A line of JSON. The processor time is that of the update and the batching, without the rasteriser.
std::string Bench(Session& session, int frames);

}  // namespace drive
