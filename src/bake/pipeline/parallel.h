// Loops that spread over the processor's cores. They nest: an inner loop picks up the cores that the outer one frees.
#pragma once

#include <cstddef>
#include <functional>

namespace bake {

// Calls `body` for 0 to count - 1. The first exception stops the loop and is thrown again to the caller.
void ParallelFor(size_t count, const std::function<void(size_t)>& body);

}  // namespace bake
