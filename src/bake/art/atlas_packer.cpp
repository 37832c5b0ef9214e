#include "bake/art/atlas_packer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

#include <nlohmann/json.hpp>
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "bake/pipeline/parallel.h"
#include "engine/render/picture_decoder.h"
#include "engine/render/ready_picture.h"

namespace bake {
namespace {

using Json = nlohmann::ordered_json;

// Page sides are multiples of this and never powers of two. A power of two would make the texture a kind of its
// own, which costs a software rasteriser a shader of its own, and padding it by a pixel would leave the smaller
// levels a pixel short of half, shifting their sprites. These sides halve exactly for the first five levels.
constexpr int kPageStep = 32;
constexpr int kMaxPageSide = 63 * kPageStep;
constexpr int kPadding = 4;
// Sprites start on multiples of this, which keeps neighbours apart in the first mipmaps.
constexpr int kCell = 4;

struct Picture {
    const Bitmap* bitmap;
    int page = 0;
    int x = 0;
    int y = 0;
};

// Keeps a clear pixel around the drawing, so that its outline fades out when filtered.
PixelRect AreaToKeep(const Sprite& sprite) {
    const Bitmap& bitmap = sprite.bitmap;
    if (!sprite.layout.trimmed || sprite.layout.border != Edges{}) return {0, 0, bitmap.Width(), bitmap.Height()};
    const PixelRect visible = bitmap.VisibleArea();
    const int left = std::max(visible.x - 1, 0);
    const int top = std::max(visible.y - 1, 0);
    const int right = std::min(visible.x + visible.width + 1, bitmap.Width());
    const int bottom = std::min(visible.y + visible.height + 1, bitmap.Height());
    return {left, top, right - left, bottom - top};
}

Edges TrimMargins(Sprite& sprite) {
    const PixelRect kept = AreaToKeep(sprite);
    const int width = sprite.bitmap.Width();
    const int height = sprite.bitmap.Height();
    sprite.bitmap = sprite.bitmap.Cropped(kept);
    const auto across = [&](int pixels) { return sprite.layout.size.x * static_cast<float>(pixels) / width; };
    const auto down = [&](int pixels) { return sprite.layout.size.y * static_cast<float>(pixels) / height; };
    return {across(kept.x), down(kept.y), across(width - kept.x - kept.width), down(height - kept.y - kept.height)};
}

// A pivot is a share of a size that may be thousands of pixels, so it keeps nearly all that a float holds: sprites
// that meet at an edge must agree on where it is.
constexpr double kPivotPrecision = 1e7;

template <size_t Count>
Json Rounded(const std::array<float, Count>& numbers, double precision = 1e4) {
    Json list = Json::array();
    for (const float number : numbers) list.push_back(std::round(number * precision) / precision);
    return list;
}

Json Record(const SpriteLayout& layout, const Picture& picture, const Edges& trim) {
    return {{"page", picture.page},
            {"rect", {picture.x, picture.y, picture.bitmap->Width(), picture.bitmap->Height()}},
            {"size", Rounded<2>({layout.size.x, layout.size.y})},
            {"trim", Rounded(trim)},
            {"pivot", Rounded<2>({layout.pivot.x, layout.pivot.y}, kPivotPrecision)},
            {"border", Rounded(layout.border)}};
}

int Cells(int pixels) { return (pixels + 2 * kPadding + kCell - 1) / kCell; }

bool PackInto(int width, int height, std::vector<stbrp_rect>& rects) {
    std::vector<stbrp_node> nodes(width / kCell);
    stbrp_context context;
    stbrp_init_target(&context, width / kCell, height / kCell, nodes.data(), static_cast<int>(nodes.size()));
    return stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) != 0;
}

// The sides that a page may have, smallest first.
std::vector<int> PageSides() {
    std::vector<int> sides;
    for (int side = 3 * kPageStep; side <= kMaxPageSide; side += kPageStep) {
        if (!std::has_single_bit(static_cast<unsigned>(side))) sides.push_back(side);
    }
    return sides;
}

// The page of least area that holds every waiting picture, when the largest does.
std::optional<std::pair<int, int>> SmallestPage(std::vector<stbrp_rect>& waiting) {
    const std::vector<int> sides = PageSides();
    if (!PackInto(kMaxPageSide, kMaxPageSide, waiting)) return std::nullopt;
    std::pair<int, int> best{kMaxPageSide, kMaxPageSide};
    for (const int width : sides) {
        // Heights that hold them are found by halving the range, as a taller page never holds fewer.
        size_t low = 0;
        size_t high = sides.size();
        while (low < high) {
            const size_t middle = (low + high) / 2;
            if (PackInto(width, sides[middle], waiting)) {
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        if (low == sides.size()) continue;
        const int height = sides[low];
        if (width * height < best.first * best.second) best = {width, height};
    }
    return best;
}

// Gives every picture a place, filling pages of the largest size until a smaller one holds the rest.
std::vector<Bitmap> LayOutPages(std::vector<Picture>& pictures) {
    std::vector<stbrp_rect> waiting;
    for (const Picture& picture : pictures) {
        stbrp_rect& rect = waiting.emplace_back();
        rect.id = static_cast<int>(waiting.size()) - 1;
        rect.w = Cells(picture.bitmap->Width());
        rect.h = Cells(picture.bitmap->Height());
    }

    std::vector<Bitmap> pages;
    while (!waiting.empty()) {
        const auto [width, height] = SmallestPage(waiting).value_or(std::pair{kMaxPageSide, kMaxPageSide});
        PackInto(width, height, waiting);
        for (const stbrp_rect& rect : waiting) {
            Picture& picture = pictures[rect.id];
            if (!rect.was_packed) continue;
            picture.page = static_cast<int>(pages.size());
            picture.x = rect.x * kCell + kPadding;
            picture.y = rect.y * kCell + kPadding;
        }
        std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed != 0; });
        pages.emplace_back(width, height);
    }
    return pages;
}

void RequirePackable(const std::vector<Sprite>& sprites) {
    std::set<std::string_view> names;
    for (const auto& [layout, bitmap] : sprites) {
        if (!names.insert(layout.name).second) throw ContentError(layout.where, "{} is drawn twice", layout.name);
        if (Cells(std::max(bitmap.Width(), bitmap.Height())) * kCell > kMaxPageSide) {
            throw ContentError(layout.where, "{} does not fit a page of {} pixels", layout.name, kMaxPageSide);
        }
    }
}

}  // namespace

Outputs PackAtlas(const std::string& name, std::vector<Sprite> sprites) {
    for (const Sprite& sprite : sprites) {
        if (sprite.layout.ready) throw ContentError(sprite.layout.where, "only a texture can be kept ready");
    }
    std::vector<Edges> trims(sprites.size());
    ParallelFor(sprites.size(), [&](size_t index) {
        trims[index] = TrimMargins(sprites[index]);
        sprites[index].bitmap.BleedEdges();
    });
    RequirePackable(sprites);

    // The common pages come first and hold every sprite, those of named pages too, so that naming a page moves no
    // other sprite and none of them samples differently at its smaller levels. A named page's sprites are drawn
    // from their own page, which is all that a scene that draws only them loads.
    std::map<std::string_view, std::vector<size_t>> spritesByPage;
    for (size_t index = 0; index < sprites.size(); ++index) {
        spritesByPage[""].push_back(index);
        if (!sprites[index].layout.page.empty()) spritesByPage[sprites[index].layout.page].push_back(index);
    }

    std::vector<Picture> pictures;
    std::vector<size_t> pictureOf(sprites.size());
    std::vector<Bitmap> pages;
    for (const auto& [page, members] : spritesByPage) {
        std::vector<Picture> onPage;
        std::map<int, std::unordered_map<std::string_view, size_t>> seenByWidth;
        for (const size_t index : members) {
            const Bitmap& bitmap = sprites[index].bitmap;
            const auto [seen, isNew] = seenByWidth[bitmap.Width()].emplace(bitmap.Bytes(), pictures.size());
            if (isNew) {
                pictures.push_back({&bitmap});
                onPage.push_back({&bitmap});
            }
            pictureOf[index] = seen->second;
        }
        const size_t firstPicture = pictures.size() - onPage.size();
        const int firstPage = static_cast<int>(pages.size());
        std::ranges::move(LayOutPages(onPage), std::back_inserter(pages));
        for (size_t index = 0; index < onPage.size(); ++index) {
            pictures[firstPicture + index] = onPage[index];
            pictures[firstPicture + index].page += firstPage;
        }
    }
    for (const Picture& picture : pictures) pages[picture.page].Paste(*picture.bitmap, picture.x, picture.y, kPadding);
    std::vector<std::string> pngs(pages.size());
    ParallelFor(pages.size(), [&](size_t index) { pngs[index] = pages[index].ToPng(); });

    Outputs outputs;
    Json atlas = {{"pages", Json::array()}, {"sprites", Json::object()}};
    for (size_t index = 0; index < pages.size(); ++index) {
        const std::string file = fmt::format("Atlas/{}_{}.png", name, index);
        atlas["pages"].push_back(file);
        outputs[file] = std::move(pngs[index]);
    }
    for (size_t index = 0; index < sprites.size(); ++index) {
        const SpriteLayout& layout = sprites[index].layout;
        atlas["sprites"][layout.name] = Record(layout, pictures[pictureOf[index]], trims[index]);
    }
    outputs[fmt::format("Atlas/{}.json", name)] = atlas.dump();
    return outputs;
}

Outputs PackTexture(const std::string& path, Sprite sprite) {
    sprite.layout.trimmed = false;
    return PackTrimmedTexture(path, std::move(sprite));
}

Outputs PackTrimmedTexture(const std::string& path, Sprite sprite) {
    const Edges trim = TrimMargins(sprite);
    sprite.bitmap.BleedEdges();
    Json record = Record(sprite.layout, {&sprite.bitmap}, trim);
    std::string png = sprite.bitmap.ToPng();
    if (!sprite.layout.ready) return {{path + ".png", std::move(png)}, {path + ".json", record.dump()}};
    // The game's own decoding makes the levels, so they are those that it would have made of the PNG.
    const std::string file = path + std::string(ReadyPicture::kExtension);
    record["file"] = file;
    return {{file, ReadyPicture::Write(::Picture::Decode(png, true))}, {path + ".json", record.dump()}};
}

}  // namespace bake
