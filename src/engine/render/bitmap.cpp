#include "engine/render/bitmap.h"

#include <memory>

#include <SDL_image.h>

#include "engine/core/error.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

}  // namespace

Bitmap Bitmap::DecodePng(std::string_view file) {
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    const Surface decoded(IMG_LoadTyped_RW(stream, SDL_TRUE, "PNG"), SDL_FreeSurface);
    if (!decoded) throw Error("not a readable picture: {}", IMG_GetError());
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) throw Error("cannot convert the picture: {}", SDL_GetError());

    Bitmap bitmap(rgba->w, rgba->h);
    SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_RGBA32,
                      bitmap.bytes.data(), bitmap.width * kChannels);
    return bitmap;
}

void Bitmap::SavePng(const std::string& path) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bytes.data()), width, height,
                                                             8 * kChannels, width * kChannels, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw Error("cannot write {}: {}", path, IMG_GetError());
    }
}

Color Bitmap::At(int x, int y) const {
    const uint8_t* pixel = &bytes[Offset(x, y)];
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Bitmap::Premultiply() {
    for (size_t pixel = 0; pixel < bytes.size(); pixel += kChannels) {
        const unsigned alpha = bytes[pixel + 3];
        if (alpha == 255) continue;
        for (size_t i = pixel; i < pixel + 3; ++i) bytes[i] = static_cast<uint8_t>((bytes[i] * alpha + 127) / 255);
    }
}

bool Bitmap::IsOpaque() const {
    for (size_t alpha = 3; alpha < bytes.size(); alpha += kChannels) {
        if (bytes[alpha] != 255) return false;
    }
    return true;
}
