#include "engine/text/text_sheets.h"

namespace {

constexpr int kSheetWidth = 2048;
constexpr int kSheetHeight = 1024;
// Shelves come in steps of this height, so that similar texts share one.
constexpr int kShelfStep = 8;
constexpr int kSheetsKept = 4;

}  // namespace

SheetPatch TextSheets::Store(Bitmap pixels) {
    const Vec2 size(pixels.width, pixels.height);
    if (pixels.width > kSheetWidth || pixels.height > kSheetHeight) {
        const auto own = std::make_shared<Texture>(pixels.width, pixels.height);
        own->Paste(0, 0, std::move(pixels));
        return {own, {{}, size}, own->Generation(), sheetNumber};
    }

    Shelf& shelf = ShelfFor(pixels.width, pixels.height);
    const int left = shelf.used;
    shelf.used += pixels.width;
    sheet->Paste(left, shelf.top, std::move(pixels));
    const Vec2 corner(left, shelf.top);
    return {sheet, {corner, corner + size}, sheet->Generation(), sheetNumber};
}

bool TextSheets::Holds(const SheetPatch& patch) const {
    return patch.generation == patch.sheet->Generation() && sheetNumber - patch.sheetNumber < kSheetsKept;
}

TextSheets::Shelf& TextSheets::ShelfFor(int width, int height) {
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves) {
        if (shelf.height == height && shelf.used + width <= kSheetWidth) return shelf;
    }

    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (sheet && top + height <= kSheetHeight) return shelves.emplace_back(Shelf{top, height});

    sheet = std::make_shared<Texture>(kSheetWidth, kSheetHeight);
    ++sheetNumber;
    shelves = {{0, height}};
    return shelves.back();
}
