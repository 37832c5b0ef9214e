// Whether anybody will see and hear this run. A run that plays only for its outcome, as the simulator's does, turns
// it off before anything starts, and what only shows then stays still: particles, trails, a player's emotes, the
// effects and repeated sounds that its animations start, and every component that says it `OnlyShows`. What the
// rules read must never depend on it.
#pragma once

#include "engine/scene/system.h"

class Presentation final : public System {
public:
    bool IsSeen() const { return isSeen; }
    void SetSeen(bool seen) { isSeen = seen; }

private:
    bool isSeen = true;
};
