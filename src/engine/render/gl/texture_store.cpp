#include "engine/render/gl/texture_store.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstring>
#include <deque>
#include <optional>
#include <thread>

#include <GLES2/gl2.h>
#include <malloc.h>

#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"

namespace {

// Two minutes: longer than the gaps between a match's rarer effects.
constexpr long kIdleFrames = 120L * 60;
// A new scene's first seconds still show the way into it, a curtain or a fade. What is not drawn after them and
// stays unused a while longer belonged to the way in, or to the scene that went.
constexpr long kWayInFrames = 5L * 60;
constexpr long kLeftoverFrames = 10L * 60;
constexpr int kLargeBlockBytes = 1 << 20;

// OpenGL ES 2 promises mipmaps only for sides that are powers of two.
bool CanMipmapAnySize() {
    return std::strstr(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), "GL_OES_texture_npot") != nullptr;
}

// The rasteriser has threads of its own, and the game's frame runs beside them.
int DecodingThreads() { return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 4, 1, 4); }

// What a picture will take on the card, read from its file's header before it is decoded.
size_t DeclaredBytes(std::string_view file, bool withMipmaps) {
    const auto [width, height] = Picture::SizeOf(file);
    const size_t bytes = static_cast<size_t>(width) * height * Bitmap::kChannels;
    return withMipmaps ? bytes * 4 / 3 : bytes;
}

// A picture that cannot be read is reported once and drawn as nothing.
Picture Unreadable() { return {.levels = {Bitmap(1, 1)}}; }

void Allocate(int level, const Bitmap& pixels) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.bytes.data());
}

void Paste(int x, int y, const Bitmap& pixels) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.bytes.data());
}

// A software rasteriser compiles its shaders anew for every mix of kinds of texture that a draw binds, and a side
// that is a power of two makes a kind of its own. Where any size may have mipmaps, no texture gets such a side: one
// more pixel keeps every smaller level at the size that halving gives it.
Vec2 PaddedSize(int width, int height, bool canMipmapAnySize) {
    const auto pad = [&](int side) {
        if (!canMipmapAnySize || !std::has_single_bit(static_cast<unsigned>(side))) return side;
        return side == 1 ? 3 : side + 1;
    };
    return {pad(width), pad(height)};
}

// The padding repeats the last column and row, so that it samples as the clamped edge did.
void SendPadded(const Bitmap& full, Vec2 size) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<int>(size.x), static_cast<int>(size.y), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    Paste(0, 0, full);
    Bitmap column(1, full.height);
    for (int y = 0; y < full.height; ++y)
        std::memcpy(column.Pixel(0, y), full.Pixel(full.width - 1, y), Bitmap::kChannels);
    for (int x = full.width; x < static_cast<int>(size.x); ++x) Paste(x, 0, column);
    Bitmap row(static_cast<int>(size.x), 1);
    std::memcpy(row.Pixel(0, 0), full.Pixel(0, full.height - 1), static_cast<size_t>(full.width) * Bitmap::kChannels);
    for (int x = full.width; x < row.width; ++x)
        std::memcpy(row.Pixel(x, 0), column.Pixel(0, full.height - 1), Bitmap::kChannels);
    for (int y = full.height; y < static_cast<int>(size.y); ++y) Paste(0, y, row);
}

// The minifying filter is set again for every draw, but the rasteriser sizes a texture's storage by the one it has
// when the pixels arrive. Left at the default, it would later copy the texture into new storage on the drawing thread.
void SetSampling(bool hasMipmaps) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// A picture drawn small enough is sampled from its second level down, so the card need not hold its full size. Sent as
// a texture of half the size, its levels are sampled as they were, provided that halving loses no row or column and
// keeps the kind of texture. By the book two texels a pixel would do, but the rasteriser picks the full size a little
// beyond that: pixels changed up to 2.3.
constexpr float kHalvedFromTexelsPerPixel = 2.5f;
// A picture is first read in full, and halved on the loading threads once it has been drawn small for so long: a
// scene's first frames often draw closer than the rest, and reading a picture twice would hold up its loading.
constexpr long kSmallFramesToHalve = 10L * 60;

bool CanHalve(const Picture& picture, bool canMipmapAnySize) {
    const Bitmap& full = picture.levels.front();
    return canMipmapAnySize && picture.levels.size() > 1 && full.width % 2 == 0 && full.height % 2 == 0 &&
           PaddedSize(full.width, full.height, true) == Vec2(full.width, full.height);
}

// The levels come made: the rasteriser would make them on the drawing thread, and slowly. A picture of one pixel
// counts as one without them, as it samples the same: the rasteriser compiles a shader of its own for every kind.
TextureStore::Resident Send(const Picture& picture, bool canMipmapAnySize, bool mayHalve) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    SetSampling(picture.levels.size() > 1);
    const Bitmap& full = picture.levels.front();
    const Vec2 size = PaddedSize(full.width, full.height, canMipmapAnySize);
    const bool isHalved = mayHalve && CanHalve(picture, canMipmapAnySize);
    if (isHalved) {
        for (size_t level = 1; level < picture.levels.size(); ++level)
            Allocate(static_cast<int>(level - 1), picture.levels[level]);
        return {.name = name, .size = size, .hasMipmaps = true, .isHalved = true, .canHalve = true};
    }
    if (size == Vec2(full.width, full.height)) {
        Allocate(0, full);
    } else {
        SendPadded(full, size);
    }
    for (size_t level = 1; level < picture.levels.size(); ++level)
        Allocate(static_cast<int>(level), picture.levels[level]);
    return {.name = name,
            .size = size,
            .hasMipmaps = canMipmapAnySize && picture.levels.size() > 1,
            .canHalve = CanHalve(picture, canMipmapAnySize)};
}

}  // namespace

// Sends decoded pictures to the card from a thread of its own. With a software rasteriser that is a copy into
// fresh memory, as dear as decoding, which the drawing thread then only waits for.
class TextureStore::Loader {
public:
    // Throws when the context cannot be made current.
    Loader(LoaderContext context, bool canMipmapAnySize, PictureDecoder& decoder)
        : context(std::move(context)), canMipmapAnySize(canMipmapAnySize), decoder(decoder) {
        std::promise<bool> started;
        auto isStarted = started.get_future();
        // The promise goes with the thread, which may still be inside it when the answer is read.
        thread = std::thread([this, started = std::move(started)]() mutable {
            const bool isCurrent = this->context(true);
            started.set_value(isCurrent);
            if (isCurrent) Work();
        });
        if (!isStarted.get()) {
            thread.join();
            throw Error("the pictures' loading context cannot be made current");
        }
    }

    ~Loader() {
        {
            const std::scoped_lock lock(mutex);
            isStopping = true;
        }
        wake.notify_all();
        thread.join();
    }

    std::future<Loaded> Load(std::future<Picture> picture, bool mayHalve) {
        std::promise<Loaded> loaded;
        auto result = loaded.get_future();
        {
            const std::scoped_lock lock(mutex);
            jobs.push_back({std::move(picture), std::move(loaded), mayHalve});
        }
        wake.notify_one();
        return result;
    }

private:
    struct Job {
        std::future<Picture> picture;
        std::promise<Loaded> loaded;
        bool mayHalve = false;
    };

    void Work() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return isStopping || !jobs.empty(); });
                if (isStopping) break;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            try {
                Picture picture = job.picture.get();
                const Resident resident = Send(picture, canMipmapAnySize, job.mayHalve);
                // The drawing context may bind the texture only once its pixels are in.
                glFinish();
                const bool opaque = picture.opaque;
                decoder.Discard(std::move(picture));
                job.loaded.set_value({resident, opaque});
            } catch (...) {
                job.loaded.set_exception(std::current_exception());
            }
        }
        context(false);
    }

    LoaderContext context;
    bool canMipmapAnySize;
    PictureDecoder& decoder;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    bool isStopping = false;
    std::thread thread;
};

TextureStore::TextureStore(size_t budgetBytes, LoaderContext loaderContext)
    : budgetBytes(budgetBytes), canMipmapAnySize(CanMipmapAnySize()), decoder(DecodingThreads()) {
    // Left to itself the allocator keeps freed pictures on the heap, and with a software rasteriser freed textures too.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    AttachLoader(std::move(loaderContext));
}

void TextureStore::AttachLoader(LoaderContext loaderContext) {
    if (!loaderContext || loader) return;
    try {
        loader = std::make_unique<Loader>(std::move(loaderContext), canMipmapAnySize, decoder);
    } catch (const Error& error) {
        Log::Warning("{}; pictures load on the drawing thread", error.what());
        return;
    }
    // Those on their way to the drawing thread hold their decoded copies until they are sent, so they are sent now,
    // before the limit below could have a new picture wait for them.
    for (auto& [texture, pending] : loading) pending.loaded.wait();
    // The loader takes pictures in order, so the decoders need not run far ahead of it: decoded pictures waiting for
    // it would add to the peak of memory while a scene loads.
    decoder.LimitHeld(DecodingThreads());
}

TextureStore::~TextureStore() {
    while (!residents.empty()) Drop(residents.begin());
    for (auto& [texture, half] : halving) {
        try {
            const Loaded loaded = half.get();
            glDeleteTextures(1, &loaded.resident.name);
        } catch (const std::exception&) {
            // Nothing was made.
        }
    }
}

void TextureStore::Prepare(std::span<const Drawn> frameTextures) {
    TakeHalved();
    for (const auto& [texture, texelsPerPixel] : frameTextures) {
        const auto found = residents.find(texture->shared_from_this());
        if (found == residents.end()) continue;
        Resident& resident = found->second;
        resident.lastUsed = frame;
        const bool isSmall = texelsPerPixel >= kHalvedFromTexelsPerPixel;
        if (resident.isHalved && !isSmall) {
            Drop(found);
        } else if (!isSmall) {
            resident.smallSince = kNotSmall;
        } else if (!resident.isHalved && resident.canHalve) {
            if (resident.smallSince == kNotSmall) resident.smallSince = frame;
            if (frame - resident.smallSince >= kSmallFramesToHalve) StartHalving(*texture);
        }
    }
    for (const auto& drawn : frameTextures) StartLoading(*drawn.texture);
}

void TextureStore::StartHalving(Texture& texture) {
    const auto shared = texture.shared_from_this();
    if (!loader || halving.contains(shared) || !Service<Resources>().Exists(texture.resourcePath)) return;
    auto picture = decoder.Decode(Service<Resources>().Read(texture.resourcePath), canMipmapAnySize);
    halving.emplace(shared, loader->Load(std::move(picture), true));
}

void TextureStore::TakeHalved() {
    for (auto half = halving.begin(); half != halving.end();) {
        if (half->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++half;
            continue;
        }
        std::optional<Loaded> loaded;
        try {
            loaded = half->second.get();
        } catch (const std::exception& error) {
            Log::Warning("{} cannot be read again: {}", half->first->resourcePath, error.what());
        }
        const auto resident = residents.find(half->first);
        // Only while it is still drawn small; a picture that went, or came back in full, keeps what it has.
        const bool isWanted = loaded && resident != residents.end() && !resident->second.isHalved &&
                              resident->second.smallSince != kNotSmall;
        if (isWanted) {
            glDeleteTextures(1, &resident->second.name);
            resident->second.name = loaded->resident.name;
            resident->second.isHalved = loaded->resident.isHalved;
        } else if (loaded) {
            glDeleteTextures(1, &loaded->resident.name);
        }
        half = halving.erase(half);
    }
}

void TextureStore::StartLoading(Texture& texture) {
    if (texture.resourcePath.empty()) return;
    const auto shared = texture.shared_from_this();
    if (residents.contains(shared) || loading.contains(shared)) return;
    // A file that cannot be read is left to the upload, which reports it.
    if (!Service<Resources>().Exists(texture.resourcePath)) return;
    std::string file = Service<Resources>().Read(texture.resourcePath);
    // Until it is uploaded, the decoded copy takes as much again as the texture.
    const size_t bytes = 2 * DeclaredBytes(file, canMipmapAnySize);
    // The new pictures would otherwise arrive on top of the old scene's, which is the largest that memory gets.
    // Only what this frame draws is spared, and that has been marked.
    loadingBytes += bytes;
    DropIdle(0);
    auto picture = decoder.Decode(std::move(file), canMipmapAnySize);
    if (loader) {
        loading.emplace(shared, Pending{loader->Load(std::move(picture), false), bytes});
        return;
    }
    auto loaded = std::async(std::launch::deferred, [this, picture = std::move(picture)]() mutable {
        Picture decoded = picture.get();
        const Loaded result{Send(decoded, canMipmapAnySize, false), decoded.opaque};
        decoder.Discard(std::move(decoded));
        return result;
    });
    loading.emplace(shared, Pending{std::move(loaded), bytes});
}

TextureStore::Resident TextureStore::Use(Texture& texture) {
    const auto shared = texture.shared_from_this();
    auto found = residents.find(shared);
    // The entry comes after the upload: one made before it would pass for resident, and a picture that was dropped
    // earlier in this frame, after it had been prepared, would come back empty.
    const bool isNew = found == residents.end();
    if (isNew) found = residents.emplace(shared, Upload(texture)).first;
    Resident& resident = found->second;
    resident.lastUsed = frame;
    // A new scene's pictures must not pile up on the old ones. The last frame's may yet be drawn in this one.
    if (isNew) DropIdle(1);

    for (const auto& [x, y, pixels] : texture.patches) {
        glBindTexture(GL_TEXTURE_2D, resident.name);
        Paste(x, y, pixels);
    }
    texture.patches.clear();
    return resident;
}

void TextureStore::EndFrame() {
    for (auto resident = residents.begin(); resident != residents.end();) {
        const bool isAbandoned = resident->first.use_count() == 1;
        resident = isAbandoned ? Drop(resident) : std::next(resident);
    }
    DropIdle(0);
    ++frame;
}

void TextureStore::DropIdle(long sparedFrames) {
    for (auto resident = residents.begin(); resident != residents.end();) {
        const long lastUsed = resident->second.lastUsed;
        const bool isLeftover = lastUsed < sceneStart + kWayInFrames;
        const bool isIdle = frame - lastUsed > (isLeftover ? kLeftoverFrames : kIdleFrames);
        resident = isIdle ? Drop(resident) : std::next(resident);
    }
    while (!residents.empty() && ResidentBytes() + loadingBytes > budgetBytes) {
        const auto idlest = std::min_element(residents.begin(), residents.end(), [](const auto& a, const auto& b) {
            return a.second.lastUsed < b.second.lastUsed;
        });
        if (frame - idlest->second.lastUsed <= sparedFrames) break;
        Drop(idlest);
    }
}

size_t TextureStore::ResidentBytes() const {
    size_t bytes = 0;
    for (const auto& [texture, resident] : residents) {
        size_t largestLevel = static_cast<size_t>(resident.size.x * resident.size.y) * Bitmap::kChannels;
        if (resident.isHalved) largestLevel /= 4;
        bytes += resident.hasMipmaps ? largestLevel * 4 / 3 : largestLevel;
    }
    return bytes;
}

TextureStore::Resident TextureStore::Upload(Texture& texture) {
    if (!texture.resourcePath.empty()) {
        const Loaded loaded = TakeLoaded(texture);
        texture.opaque = loaded.opaque;
        glBindTexture(GL_TEXTURE_2D, loaded.resident.name);
        return loaded.resident;
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    SetSampling(false);
    // What lies beyond the sheet's own size is never drawn.
    const Vec2 size = PaddedSize(texture.width, texture.height, canMipmapAnySize);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<int>(size.x), static_cast<int>(size.y), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    return {name, size};
}

TextureStore::Loaded TextureStore::TakeLoaded(Texture& texture) {
    std::optional<Loaded> loaded;
    Guarded("drawing", [&] {
        StartLoading(texture);
        const auto started = loading.find(texture.shared_from_this());
        if (started == loading.end()) {
            // Reads the missing file here, so that the error names it.
            Service<Resources>().Read(texture.resourcePath);
            return;
        }
        auto result = std::move(started->second.loaded);
        loadingBytes -= started->second.bytes;
        loading.erase(started);
        try {
            loaded = result.get();
        } catch (const std::exception& error) {
            throw ResourceError("{}: {}", texture.resourcePath, error.what());
        }
    });
    if (!loaded) loaded = Loaded{Send(Unreadable(), canMipmapAnySize, false), false};
    return *loaded;
}

TextureStore::Residents::iterator TextureStore::Drop(Residents::iterator resident) {
    glDeleteTextures(1, &resident->second.name);
    resident->first->Wipe();
    return residents.erase(resident);
}
