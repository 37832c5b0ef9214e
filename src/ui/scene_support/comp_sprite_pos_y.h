// Orders sprites by their height in the world, the highest first.
#pragma once

#include "engine/render/sprite_view.h"

struct Comp_Sprite_PosY {
    // Negative when `a` comes first.
    static int Compare(const SpriteView& a, const SpriteView& b) {
        const float aY = a.Owner().Position().y;
        const float bY = b.Owner().Position().y;
        return (bY > aY) - (bY < aY);
    }

    bool operator()(const SpriteView* a, const SpriteView* b) const { return Compare(*a, *b) < 0; }
};
