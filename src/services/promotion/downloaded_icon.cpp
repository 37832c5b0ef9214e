#include "services/promotion/downloaded_icon.h"

#include "engine/io/resources.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"

namespace {

constexpr uint32_t kLongestSide = 1024;

// Read before decoding, since a small file can unpack to gigabytes.
uint32_t DeclaredSide(std::string_view png, size_t offset) {
    if (png.size() < offset + 4 || png.substr(12, 4) != "IHDR") throw Error("it is not a PNG file");
    uint32_t side = 0;
    for (const unsigned char byte : png.substr(offset, 4)) side = side << 8 | byte;
    return side;
}

}  // namespace

Sprite DownloadedIcon(const std::string& name, std::string file) {
    constexpr size_t kWidthOffset = 16, kHeightOffset = 20;
    if (DeclaredSide(file, kWidthOffset) > kLongestSide || DeclaredSide(file, kHeightOffset) > kLongestSide) {
        throw Error("it is more than {} pixels across", kLongestSide);
    }
    const Bitmap pixels = Bitmap::DecodePng(file);
    const Vec2 size{pixels.width, pixels.height};

    // As a resource, it can be read again after the renderer has dropped it.
    const std::string path = "Downloads/" + name;
    Service<Resources>().Override(path, std::move(file));
    return Sprite(std::make_shared<SpriteRecord>(SpriteRecord{
        .path = path, .texture = std::make_shared<Texture>(path), .texels = {{0, 0}, size}, .size = size}));
}
