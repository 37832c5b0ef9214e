#include "engine/render/gl/texture_store.h"

#include <algorithm>
#include <cstring>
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
constexpr int kLargeBlockBytes = 1 << 20;

// OpenGL ES 2 promises mipmaps only for sides that are powers of two.
bool CanMipmapAnySize() {
    return std::strstr(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), "GL_OES_texture_npot") != nullptr;
}

// The rasteriser has threads of its own, and the game's frame runs beside them.
int DecodingThreads() { return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 4, 1, 4); }

// A picture that cannot be read is reported once and drawn as nothing.
Picture Unreadable() { return {.levels = {Bitmap(1, 1)}}; }

void Allocate(int width, int height, const void* pixels) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

}  // namespace

TextureStore::TextureStore(size_t budgetBytes)
    : budgetBytes(budgetBytes), canMipmapAnySize(CanMipmapAnySize()), decoder(DecodingThreads()) {
    // Left to itself the allocator keeps freed pictures on the heap, and with a software rasteriser freed textures too.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

TextureStore::~TextureStore() {
    while (!residents.empty()) Drop(residents.begin());
}

void TextureStore::Prepare(Texture& texture) {
    if (texture.resourcePath.empty()) return;
    const auto shared = texture.shared_from_this();
    if (residents.contains(shared) || decoding.contains(shared)) return;
    // A file that cannot be read is left to the upload, which reports it.
    if (!Service<Resources>().Exists(texture.resourcePath)) return;
    decoding.emplace(shared, decoder.Decode(Service<Resources>().Read(texture.resourcePath), canMipmapAnySize));
}

TextureStore::Resident TextureStore::Use(Texture& texture) {
    Resident& resident = residents[texture.shared_from_this()];
    const bool isNew = resident.name == 0;
    if (isNew) resident = Upload(texture);
    resident.lastUsed = frame;
    // A new scene's pictures must not pile up on the old ones. The last frame's may yet be drawn in this one.
    if (isNew) DropIdle(1);

    for (const auto& [x, y, pixels] : texture.patches) {
        glBindTexture(GL_TEXTURE_2D, resident.name);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.bytes.data());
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
    while (!residents.empty()) {
        const auto idlest = std::min_element(residents.begin(), residents.end(), [](const auto& a, const auto& b) {
            return a.second.lastUsed < b.second.lastUsed;
        });
        const long idleFrames = frame - idlest->second.lastUsed;
        if (idleFrames <= (ResidentBytes() > budgetBytes ? sparedFrames : kIdleFrames)) break;
        Drop(idlest);
    }
}

size_t TextureStore::ResidentBytes() const {
    size_t bytes = 0;
    for (const auto& [texture, resident] : residents) {
        const size_t largestLevel = static_cast<size_t>(resident.size.x * resident.size.y) * Bitmap::kChannels;
        bytes += resident.hasMipmaps ? largestLevel * 4 / 3 : largestLevel;
    }
    return bytes;
}

TextureStore::Resident TextureStore::Upload(Texture& texture) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    if (texture.resourcePath.empty()) {
        Allocate(texture.width, texture.height, nullptr);
        return {name, {texture.width, texture.height}};
    }

    Picture picture = TakePicture(texture);
    texture.opaque = picture.opaque;
    const Bitmap& full = picture.levels.front();
    Allocate(full.width, full.height, full.bytes.data());
    // The levels come made: the rasteriser would make them on this thread, and slowly.
    for (size_t level = 1; level < picture.levels.size(); ++level) {
        const Bitmap& smaller = picture.levels[level];
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA, smaller.width, smaller.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, smaller.bytes.data());
    }
    const Resident resident{name, {full.width, full.height}, canMipmapAnySize};
    decoder.Discard(std::move(picture));
    return resident;
}

Picture TextureStore::TakePicture(Texture& texture) {
    Picture picture = Unreadable();
    Guarded("drawing", [&] {
        const auto started = decoding.find(texture.shared_from_this());
        if (started == decoding.end()) {
            picture = Service<Resources>().Parse(
                texture.resourcePath, [&](const std::string& file) { return Picture::Decode(file, canMipmapAnySize); });
            return;
        }
        auto result = std::move(started->second);
        decoding.erase(started);
        try {
            picture = result.get();
        } catch (const std::exception& error) {
            throw ResourceError("{}: {}", texture.resourcePath, error.what());
        }
    });
    return picture;
}

TextureStore::Residents::iterator TextureStore::Drop(Residents::iterator resident) {
    glDeleteTextures(1, &resident->second.name);
    resident->first->Wipe();
    return residents.erase(resident);
}
