// Critically damped smoothing: follows a moving target as a spring that never swings would.
// The step is the spring's exact solution, so the path does not depend on the frame rate.
#pragma once

#include <cmath>

// Moves `current` towards `target`, lagging about `smoothTime` seconds behind it. `velocity` is kept between calls.
template <class T>
T SmoothTowards(const T& current, const T& target, T& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return current;
    if (smoothTime <= 0) {
        velocity = T{};
        return target;
    }
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);
    const T offset = current - target;
    const T drift = (velocity + offset * stiffness) * deltaTime;
    velocity = (velocity - drift * stiffness) * decay;
    return target + (offset + drift) * decay;
}
