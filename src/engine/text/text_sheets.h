// Packs painted texts into large shared textures, so that labels do not break up draw calls.
// Room is never reused: a full sheet is replaced, and goes when the last text on it has moved on.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/scene/system.h"

struct SheetPatch {
    std::shared_ptr<Texture> sheet;
    Rect texels;
    int generation = 0;
    int sheetNumber = 0;
};

class TextSheets final : public System {
public:
    SheetPatch Store(Bitmap pixels);
    // False when the pixels are lost, or lie on a sheet so old that it should be let go.
    bool Holds(const SheetPatch& patch) const;

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    Shelf& ShelfFor(int width, int height);

    std::shared_ptr<Texture> sheet;
    std::vector<Shelf> shelves;
    int sheetNumber = 0;
};
