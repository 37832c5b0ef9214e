/*
 * Moves pictures between PNG data and straight RGBA bytes, and scans or rewrites those bytes in
 * place. libpng does the coding, with a guard that frees its state on every way out, and its
 * failures surface as thrown errors.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <memory>

#include <png.h>

#include "engine/core/error.h"

// Straight into the bitmap: a copy of an atlas page costs as much as a frame.
Bitmap Bitmap::DecodePng(std::string_view file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, void (*)(png_image*)> reading(&png, png_image_free);
    if (png_image_begin_read_from_memory(&png, file.data(), file.size())) {
        png.format = PNG_FORMAT_RGBA;
        // Allocated only once the header has given the size; if that throws, the guard still frees
        // libpng's state.
        Bitmap bitmap(static_cast<int>(png.width), static_cast<int>(png.height));
        // A row stride of 0 means tightly packed rows, which is how Offset finds a pixel.
        if (png_image_finish_read(&png, nullptr, bitmap.bytes.data(), 0, nullptr)) return bitmap;
    }
    throw Error("not a readable picture: {}", png.message);
}

void Bitmap::SavePng(const std::string& path) const {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_RGBA};
    const std::unique_ptr<png_image, void (*)(png_image*)> writing(&png, png_image_free);
    if (!png_image_write_to_file(&png, path.c_str(), 0, bytes.data(), 0, nullptr)) {
        throw Error("cannot write {}: {}", path, png.message);
    }
}

Color Bitmap::At(int x, int y) const {
    const uint8_t* pixel = &bytes[Offset(x, y)];
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

// Run it once per picture: a second pass would multiply by alpha again and darken translucent
// pixels.
void Bitmap::Premultiply() {
    const uint8_t* const end = bytes.data() + bytes.size();
    for (uint8_t* pixel = bytes.data(); pixel != end; pixel += kChannels) {
        const unsigned alpha = pixel[3];
        if (alpha == 0) {
            std::fill_n(pixel, kChannels, 0);
        } else if (alpha < 255) {
            // Adding 127 rounds to nearest: 100 at alpha 127 gives 12827 / 255 = 50, where
            // truncating 12700 / 255 gives 49.
            for (int i = 0; i < 3; ++i) pixel[i] = static_cast<uint8_t>((pixel[i] * alpha + 127) / 255);
        }
    }
}

bool Bitmap::IsOpaque() const {
    for (size_t alpha = 3; alpha < bytes.size(); alpha += kChannels) {
        if (bytes[alpha] != 255) return false;
    }
    return true;
}
