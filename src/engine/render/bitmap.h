// Pixels in main memory: four bytes (red, green, blue, alpha) each, rows from the top.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

struct Bitmap {
    static constexpr int kChannels = 4;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), bytes(size_t{kChannels} * width * height) {}

    // Both throw when they fail.
    static Bitmap DecodePng(std::string_view file);
    void SavePng(const std::string& path) const;

    uint8_t* Pixel(int x, int y) { return &bytes[Offset(x, y)]; }
    const uint8_t* Pixel(int x, int y) const { return &bytes[Offset(x, y)]; }
    Color At(int x, int y) const;

    void Premultiply();
    bool IsOpaque() const;

    int width = 0;
    int height = 0;
    std::vector<uint8_t> bytes;

private:
    size_t Offset(int x, int y) const { return (static_cast<size_t>(y) * width + x) * kChannels; }
};
