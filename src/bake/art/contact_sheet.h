// A labelled grid of pictures, for authors to look over their work.
#pragma once

#include "bake/art/sprite.h"

namespace bake {

// Pictures larger than `cell` pixels are shrunk to fit it.
Bitmap ContactSheet(const std::vector<Sprite>& sprites, int cell);

// The sprites of a baked atlas whose names contain `filter`, as they lie on its pages.
std::vector<Sprite> ReadAtlas(const Path& resources, const std::string& name, std::string_view filter);

}  // namespace bake
