// A picture as the graphics card holds it: either a baked PNG or a blank sheet that is filled piece by piece.
// Creating one costs nothing. The renderer uploads it when it is first drawn and drops it when it is long unused.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"

class Texture : public std::enable_shared_from_this<Texture> {
public:
    explicit Texture(std::string resourcePath) : resourcePath(std::move(resourcePath)) {}
    Texture(int width, int height) : width(width), height(height) {}

    // Writes premultiplied pixels into a sheet, counting from its top left.
    void Paste(int x, int y, Bitmap pixels) { patches.push_back({x, y, std::move(pixels)}); }
    // Forgets what was pasted.
    void Wipe() {
        patches.clear();
        ++generation;
    }
    // Changes whenever the pasted pixels are lost.
    int Generation() const { return generation; }

    // False until the pixels have been seen.
    bool IsKnownOpaque() const { return opaque; }

private:
    friend class TextureStore;

    struct Patch {
        int x = 0;
        int y = 0;
        Bitmap pixels;
    };

    std::string resourcePath;
    int width = 0;
    int height = 0;
    bool opaque = false;
    std::vector<Patch> patches;
    int generation = 0;
};
