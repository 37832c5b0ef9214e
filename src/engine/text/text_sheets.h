// Packs painted texts into large shared textures, so that labels do not break up draw calls.
// A text hands its room back when it goes, and the next texts of that height take it: counters and timers that are
// painted anew every second would otherwise fill a sheet after sheet. A sheet that nothing is left on goes.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/scene/system.h"

class SheetRoom;

struct SheetPatch {
    std::shared_ptr<Texture> sheet;
    Rect texels;
    int generation = 0;
    int sheetNumber = 0;
    // Hands the room back when the last copy of the patch goes.
    std::shared_ptr<SheetRoom> room;
};

class TextSheets final : public System {
public:
    TextSheets();
    ~TextSheets() override;

    SheetPatch Store(Bitmap pixels);
    // False when the pixels are lost, or lie on a sheet so old that it should be let go.
    bool Holds(const SheetPatch& patch) const;

    struct Sheet;

private:
    // Room given back during a frame is taken again only after that frame has been drawn, which may still show
    // what was on it.
    void OnFrameEnd() override;

    std::vector<std::shared_ptr<Sheet>> sheets;  // Oldest first.
    int sheetNumber = 0;
};
