// What the game asks of the window that shows it. The window follows a change on its next turn.
#pragma once

#include "engine/scene/system.h"

class WindowPolicy final : public System {
public:
    int frameRate = 60;
    // Without it, a finger that comes down beside another is ignored.
    bool isMultiTouch = false;
    bool keepsScreenAwake = false;
};
