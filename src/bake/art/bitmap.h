// A picture in memory with straight alpha, rows from the top, and the pixel work that an atlas needs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
};

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

    static Bitmap FromPng(std::string_view bytes);
    std::string ToPng() const;
    // What an SVG <image> takes as its href.
    std::string ToDataUri() const;

    int Width() const { return width; }
    int Height() const { return height; }
    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    std::string_view Bytes() const;

    // The box around everything visible; empty if nothing is.
    PixelRect VisibleArea() const;
    Bitmap Cropped(const PixelRect& area) const;

    // Gives clear pixels the colour of a visible one nearby, so that filtering leaves no dark fringe.
    void BleedEdges();

    // Copies `picture` to x, y and repeats its outermost pixels for `margin` more on every side.
    void Paste(const Bitmap& picture, int x, int y, int margin);

    bool operator==(const Bitmap&) const = default;

private:
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace bake
