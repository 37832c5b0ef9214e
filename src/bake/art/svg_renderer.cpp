/*
 * Draws an SVG document with librsvg onto a cairo surface and copies the result into a Bitmap.
 * Each library object sits in an Owned pointer, so it is released on every way out, including a
 * throw. Cairo's pixels have their colour multiplied by alpha, which Unpremultiplied undoes one
 * pixel at a time.
 */
#include "bake/art/svg_renderer.h"

#include <memory>

#include <librsvg/rsvg.h>

#include "engine/core/error.h"

namespace bake {
namespace {

template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* object) { Release(object); })>;

[[noreturn]] void Throw(GError* failure) {
    // Frees the GError once the message has been formatted. A null one is allowed and gives the
    // general message.
    const Owned<GError, g_error_free> owned(failure);
    throw Error("{}", failure ? failure->message : "cannot be drawn");
}

Pixel Unpremultiplied(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    // A clear pixel has no colour to recover, and dividing by its alpha would be a division by
    // zero.
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        const uint32_t value = (argb >> shift) & 0xFF;
        // Adding half the alpha rounds to the nearest value: 64 at alpha 128 gives (16320 + 64) /
        // 128 = 128.
        return static_cast<uint8_t>(alpha == 0xFF ? value : (value * 0xFF + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

}  // namespace

Bitmap RenderSvg(std::string_view document, int width, int height) {
    GError* failure = nullptr;
    const Owned<RsvgHandle, g_object_unref> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &failure));
    if (!svg) Throw(failure);

    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(svg.get(), context.get(), &viewport, &failure)) Throw(failure);
    // Cairo may hold back drawing, so it must be flushed before the pixels are read directly.
    cairo_surface_flush(surface.get());

    Bitmap bitmap(width, height);
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < height; ++y) {
        // Rows are found by stride, as cairo may pad them. Each pixel is a native 32-bit number,
        // so the shifts above hold for either byte order.
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) bitmap.At(x, y) = Unpremultiplied(row[x]);
    }
    return bitmap;
}

std::string SvgRendererVersion() { return LIBRSVG_VERSION; }

}  // namespace bake
