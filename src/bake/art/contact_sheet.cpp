/*
 * Draws sprites as a grid of labelled tiles, and cuts sprites back out of a baked atlas so that
 * they can be shown the same way. Each tile is an SVG document with the picture embedded as a data
 * URI; it is rendered alone and pasted into its place.
 */
#include "bake/art/contact_sheet.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "bake/art/svg_renderer.h"
#include "engine/core/strings.h"

namespace bake {
namespace {

constexpr int kSheetWidth = 1800;
constexpr int kGap = 8;
constexpr int kLabelHeight = 16;

// The ampersands must go first, or the one in "&lt;" would be escaped again.
std::string Escaped(std::string_view text) { return ReplaceAll(ReplaceAll(text, "&", "&amp;"), "<", "&lt;"); }

// Width and height are limited separately, but SVG by default keeps an image's proportions inside
// its box: with a cell of 128, a 300x100 picture gets a 128x100 box and fills its width.
std::string CellMarkup(const Sprite& sprite, int cell) {
    const int width = std::min(sprite.bitmap.Width(), cell);
    const int height = std::min(sprite.bitmap.Height(), cell);
    return fmt::format(
        R"(<rect width="{0}" height="{0}" fill="#8F98C4"/>)"
        R"(<image x="{1}" y="{2}" width="{3}" height="{4}" href="{5}"/>)"
        R"(<text x="{6}" y="{7}" font-family="Noto Sans" font-size="12" text-anchor="middle" fill="#fff">{8}</text>)",
        cell, (cell - width) / 2, (cell - height) / 2, width, height, sprite.bitmap.ToDataUri(), cell / 2,
        cell + kLabelHeight - 2, Escaped(sprite.layout.name));
}

}  // namespace

Bitmap ContactSheet(const std::vector<Sprite>& sprites, int cell) {
    // The clamp below also needs a count of at least 1, as its upper bound may not be under its
    // lower one.
    if (sprites.empty()) throw Error("there are no sprites to show");
    const int count = static_cast<int>(sprites.size());
    const int tileWidth = cell + kGap;
    const int tileHeight = cell + kGap + kLabelHeight;
    // With a cell of 128, a tile is 136 by 152 and 13 fit across. 30 sprites then take (30 + 12) /
    // 13 = 3 rows.
    const int columns = std::clamp(kSheetWidth / tileWidth, 1, count);

    Bitmap sheet(columns * tileWidth, (count + columns - 1) / columns * tileHeight);
    for (int index = 0; index < count; ++index) {
        // The view starts half a gap before the origin, so the cell can be drawn from 0, 0 and
        // still have space around it.
        const std::string tile =
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{0} {0} {1} {2}">)"
                        R"(<rect x="{0}" y="{0}" width="{1}" height="{2}" fill="#2B2F77"/>{3}</svg>)",
                        -kGap / 2, tileWidth, tileHeight, CellMarkup(sprites[index], cell));
        sheet.Paste(RenderSvg(tile, tileWidth, tileHeight), index % columns * tileWidth, index / columns * tileHeight,
                    0);
    }
    return sheet;
}

// The rectangles leave out the padding, and margins trimmed in baking are not put back. Only the
// name of each layout is filled in.
std::vector<Sprite> ReadAtlas(const Path& resources, const std::string& name, std::string_view filter) {
    const auto atlas = nlohmann::ordered_json::parse(ReadFile(resources / "Atlas" / (name + ".json")));
    std::vector<Bitmap> pages;
    // Pages are kept in the order listed, because a sprite's record names its page by index.
    for (const auto& page : atlas.at("pages")) {
        pages.push_back(Bitmap::FromPng(ReadFile(resources / page.get<std::string>())));
    }

    std::vector<Sprite> sprites;
    for (const auto& [spriteName, record] : atlas.at("sprites").items()) {
        if (spriteName.find(filter) == std::string::npos) continue;
        const auto [x, y, width, height] = record.at("rect").get<std::array<int, 4>>();
        sprites.push_back({{.name = spriteName}, pages.at(record.at("page")).Cropped({x, y, width, height})});
    }
    return sprites;
}

}  // namespace bake
