// Tells of the player turning to another window. Unlike minimising, that does not pause the game.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/system.h"

class WindowFocus final : public System {
public:
    Event<> onLost;
};
