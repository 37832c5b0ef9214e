// Turns sprites into the files that the game loads: PNG pages and the JSON that says where each sprite lies.
// Sprites are trimmed, edge-bled and padded for mipmaps, and equal pictures share their pixels.
#pragma once

#include "bake/art/sprite.h"
#include "bake/pipeline/plan.h"

namespace bake {

// "Atlas/NAME.json" and its pages "Atlas/NAME_0.png" and so on, each no larger than its sprites need and with no
// side a power of two, so that every smaller level of it is exactly half the one before.
Outputs PackAtlas(const std::string& name, std::vector<Sprite> sprites);

// "PATH.png" with nothing trimmed or added, so that it can repeat, and its record in "PATH.json".
Outputs PackTexture(const std::string& path, Sprite sprite);

// The same without its clear margins, for a large picture that never repeats.
Outputs PackTrimmedTexture(const std::string& path, Sprite sprite);

}  // namespace bake
