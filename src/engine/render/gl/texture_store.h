// Keeps on the graphics card the textures that are being drawn. It loads each on first use and drops those that
// have been idle for long, or the idlest when together they outgrow the budget.
#pragma once

#include <map>
#include <memory>

#include "engine/core/math.h"

class Texture;

class TextureStore {
public:
    explicit TextureStore(size_t budgetBytes) : budgetBytes(budgetBytes) {}
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    // Brings the texture up to date, binds it to the active unit and returns its size.
    Vec2 Bind(Texture& texture);
    void EndFrame();

    size_t ResidentBytes() const;

private:
    struct Resident {
        unsigned name = 0;
        size_t bytes = 0;
        long lastUsed = 0;
    };
    using Residents = std::map<std::shared_ptr<Texture>, Resident>;

    static size_t UploadPicture(Texture& texture);
    static size_t AllocateSheet(const Texture& texture);
    Residents::iterator Drop(Residents::iterator resident);

    size_t budgetBytes;
    Residents residents;
    long frame = 0;
};
