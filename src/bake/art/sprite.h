// A sprite on its way through the bake: first a drawing, then pixels. Lengths are in design pixels.
#pragma once

#include <array>

#include "bake/art/bitmap.h"
#include "bake/pipeline/files.h"
#include "engine/core/math.h"

namespace bake {

// Left, top, right, bottom.
using Edges = std::array<float, 4>;

struct SpriteLayout {
    std::string name;
    SourceLine where;
    Vec2 size{0, 0};
    // A fraction of the size, with y up.
    Vec2 pivot{0.5F, 0.5F};
    // The nine-slice border. A sprite that has one is never trimmed.
    Edges border{};
    // Whether clear margins are left out of the atlas.
    bool trimmed = true;
    // Sprites of a named page share pages of their own, so that a scene that draws only them loads only those.
    std::string page;
    // Kept as the graphics card takes it, which reads fastest: for what the first frame after a launch draws.
    bool ready = false;
};

struct Drawing {
    SpriteLayout layout;
    // The drawing's coordinates at the sprite's top left corner.
    Vec2 origin{0, 0};
    // Texture pixels for each design pixel.
    float scale = 1;
    // SVG elements, which may refer to the definitions of the sheet that draws them.
    std::string markup;
};

struct Sprite {
    SpriteLayout layout;
    // Covers the whole of the layout's size.
    Bitmap bitmap;
};

}  // namespace bake
