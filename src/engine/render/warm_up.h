// Asks for the rasteriser's variants of the shader to be compiled ahead, a few in each of the next frames. Without
// a graphics card each is otherwise compiled when a draw first needs it, which stalls that frame by up to a tenth
// of a second. Ask at a moment when long frames go unseen, as while a splash holds still.
#pragma once

#include <utility>

#include "engine/scene/system.h"

class WarmUp final : public System {
public:
    void Request() { isRequested = true; }
    bool IsRequested() const { return isRequested; }
    // Whether it has been asked for since the last call.
    bool Take() { return std::exchange(isRequested, false); }

private:
    bool isRequested = false;
};
