/*
 * Converts between PNG data and 8-bit RGBA pixels through libpng's simplified API, and does the
 * pixel work of packing. The atlas packer crops a sprite to what is visible, bleeds its edges, and
 * only then pastes it on a page, so the padding repeats pixels that already carry colour.
 */
#include "bake/art/bitmap.h"

#include <algorithm>

#include <png.h>

#include "engine/core/crypto.h"
#include "engine/core/error.h"

namespace bake {
namespace {

constexpr int kBleedDistance = 4;

// Carries the last visible colour into the clear pixels that follow it along one line.
void BleedLine(Pixel* first, int count, std::ptrdiff_t stride) {
    Pixel carried;
    int reach = 0;
    for (int i = 0; i < count; ++i) {
        Pixel& pixel = first[i * stride];
        // Any non-zero channel counts, not just alpha. A pixel filled by an earlier pass therefore
        // starts a new reach of its own, which lets the column passes carry colour on from what
        // the row passes filled, into the corners.
        if (pixel != Pixel{}) {
            carried = {pixel.r, pixel.g, pixel.b, 0};
            reach = kBleedDistance;
        } else if (reach > 0) {
            --reach;
            pixel = carried;
        }
    }
}

}  // namespace

Bitmap Bitmap::FromPng(std::string_view bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) throw Error("{}", png.message);
    // Asking for RGBA makes libpng convert palette, grey and 16-bit files, so the buffer always
    // has four bytes for each pixel.
    png.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, bitmap.pixels.data(), 0, nullptr)) throw Error("{}", png.message);
    return bitmap;
}

std::string Bitmap::ToPng() const {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    // This is an upper bound for the encoded size. Writing replaces it with the real size, to
    // which the string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels.data(), 0, nullptr)) {
        throw Error("{}", png.message);
    }
    return bytes.substr(0, size);
}

std::string Bitmap::ToDataUri() const { return "data:image/png;base64," + EncodeBase64(ToPng()); }

// The view is valid only while the bitmap lives unchanged. It leaves out the dimensions: 2x8 and
// 4x4 pictures can have equal bytes, so whoever compares them must compare widths too.
std::string_view Bitmap::Bytes() const {
    return {reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(Pixel)};
}

PixelRect Bitmap::VisibleArea() const {
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y).a == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    // A visible pixel makes `right` at least 1, so 0 means that none was found.
    return right == 0 ? PixelRect{} : PixelRect{left, top, right - left, bottom - top};
}

Bitmap Bitmap::Cropped(const PixelRect& area) const {
    Bitmap part(area.width, area.height);
    for (int y = 0; y < area.height; ++y) std::copy_n(&At(area.x, area.y + y), area.width, &part.At(0, y));
    return part;
}

void Bitmap::BleedEdges() {
    for (int y = 0; y < height; ++y) {
        BleedLine(&At(0, y), width, 1);
        BleedLine(&At(width - 1, y), width, -1);
    }
    for (int x = 0; x < width; ++x) {
        BleedLine(&At(x, 0), height, width);
        BleedLine(&At(x, height - 1), height, -width);
    }
}

// The target must have room for the margin, as nothing is clipped. With a width of 10 and a margin
// of 4, columns -4 to 13 read source columns 0 to 9.
void Bitmap::Paste(const Bitmap& picture, int x, int y, int margin) {
    for (int row = -margin; row < picture.height + margin; ++row) {
        const int sourceRow = std::clamp(row, 0, picture.height - 1);
        for (int column = -margin; column < picture.width + margin; ++column) {
            At(x + column, y + row) = picture.At(std::clamp(column, 0, picture.width - 1), sourceRow);
        }
    }
}

}  // namespace bake
