// Paces a window's countdowns: asked once a frame, it is due in the first frame and from then on once a second.
#pragma once

#include "app/time.h"

class SecondTicker {
public:
    bool IsDue() {
        const bool isDue = secondsLeft <= 0;
        if (isDue) secondsLeft += 1;
        secondsLeft -= Time::deltaTime();
        return isDue;
    }

private:
    float secondsLeft = 0;
};
