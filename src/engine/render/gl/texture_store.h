// Keeps on the graphics card the textures that are being drawn. It loads each on first use and drops those that
// have been idle for long, or the idlest when together they outgrow the budget.
#pragma once

#include <future>
#include <map>
#include <memory>
#include <span>

#include "engine/core/math.h"
#include "engine/render/loader_context.h"
#include "engine/render/picture_decoder.h"

class Texture;

class TextureStore {
public:
    // Without a loader context the pictures go to the card on the drawing thread.
    TextureStore(size_t budgetBytes, LoaderContext loader);
    // From then on pictures go to the card on a thread of their own, if the context can be made current there.
    void AttachLoader(LoaderContext loader);
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    static constexpr long kNotSmall = -1;

    struct Resident {
        unsigned name = 0;
        Vec2 size{};  // The picture's, for the texels drawn from it; the card may hold only its half.
        bool hasMipmaps = false;
        // Without its full size, which nothing drawn at some two and a half texels a pixel or more samples.
        bool isHalved = false;
        bool canHalve = false;
        long lastUsed = 0;
        long smallSince = kNotSmall;  // The first of the frames since which every one has drawn it small.
    };

    struct Drawn {
        Texture* texture = nullptr;
        // The fewest that a frame draws of it on a pixel, along a screen axis (`Batch::Call::texelsPerPixel`); 0
        // when a draw samples only the full size.
        float texelsPerPixel = 0;
    };

    // Starts loading the pictures of a frame that are not on the card yet, so that they load together, and first
    // makes room for them among those that the frame does not draw. A picture that frames have drawn small for some
    // seconds is halved; one drawn close enough to need its full size again is read again, and this frame waits.
    void Prepare(std::span<const Drawn> frameTextures);
    // Starts loading a picture that a later frame will draw.
    void ReadAhead(Texture& texture) { StartLoading(texture); }
    // Loads the texture or brings it up to date. It may change what is bound to the active unit.
    Resident Use(Texture& texture);
    void EndFrame();
    // What only the scene that has gone, or the way into the next, drew goes sooner than after the usual idle time.
    void NewScene() { sceneStart = frame; }

    size_t ResidentBytes() const;

private:
    class Loader;
    struct Loaded {
        Resident resident;
        bool opaque = false;
    };
    using Residents = std::map<std::shared_ptr<Texture>, Resident>;

    struct Pending {
        std::future<Loaded> loaded;
        size_t bytes = 0;
    };

    void StartLoading(Texture& texture);
    void StartHalving(Texture& texture);
    // Puts in the halved pictures that are ready, in place of the whole ones.
    void TakeHalved();
    Resident Upload(Texture& texture);
    Loaded TakeLoaded(Texture& texture);
    // Drops what is long unused and, while over budget, what has been idle for more than so many frames.
    void DropIdle(long sparedFrames);
    Residents::iterator Drop(Residents::iterator resident);

    size_t budgetBytes;
    bool canMipmapAnySize = false;
    PictureDecoder decoder;
    std::unique_ptr<Loader> loader;
    std::map<std::shared_ptr<Texture>, Pending> loading;
    std::map<std::shared_ptr<Texture>, std::future<Loaded>> halving;
    size_t loadingBytes = 0;
    Residents residents;
    long frame = 0;
    long sceneStart = 0;
};
