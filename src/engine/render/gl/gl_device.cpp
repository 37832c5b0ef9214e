#include "engine/render/gl/gl_device.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <tuple>

#include <GLES2/gl2.h>

#include "engine/core/processor_time.h"
#include "engine/render/gl/compiler_code.h"

namespace {

void DescribeAttribute(SpriteShader::Attribute attribute, GLint count, GLenum type, size_t offset) {
    glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(Batch::Vertex),
                          reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

// A call's indices count from its base vertex.
void DescribeVerticesFrom(int baseVertex) {
    const size_t start = static_cast<size_t>(baseVertex) * sizeof(Batch::Vertex);
    DescribeAttribute(SpriteShader::kPosition, 2, GL_FLOAT, start + offsetof(Batch::Vertex, position));
    DescribeAttribute(SpriteShader::kTexel, 2, GL_FLOAT, start + offsetof(Batch::Vertex, texel));
    DescribeAttribute(SpriteShader::kColor, 4, GL_UNSIGNED_BYTE, start + offsetof(Batch::Vertex, color));
    DescribeAttribute(SpriteShader::kEffects, 4, GL_UNSIGNED_BYTE, start + offsetof(Batch::Vertex, slot));
}

// A software rasteriser compiles the shader anew, and stalls the game, for every sequence of kinds of texture that
// it meets. Binding textures in order of kind keeps those sequences few; the store keeps the kinds few.
auto KindOf(const TextureStore::Resident& texture) {
    return std::tuple(texture.hasMipmaps, std::has_single_bit(static_cast<unsigned>(texture.size.x)),
                      std::has_single_bit(static_cast<unsigned>(texture.size.y)));
}

// Of the sizes that the store gives, one without mipmaps and one with.
TextureStore::Resident WarmUpTexture(bool hasMipmaps) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const Bitmap pixels(3, 3);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 3, 3, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
    if (hasMipmaps) glTexImage2D(GL_TEXTURE_2D, 1, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
    return {name, {3, 3}, hasMipmaps};
}

// Every mix that a call can bind: how many textures, how many of them with mipmaps, and, for a call of one texture
// or none, whether it blends and whether it filters between levels.
std::vector<GlDevice::Mix> EveryMix() {
    std::vector<GlDevice::Mix> mixes;
    for (const bool blends : {true, false}) {
        mixes.push_back({.textures = 0, .mipmapped = 0, .blends = blends});
        mixes.push_back({.textures = 1, .mipmapped = 0, .blends = blends});
        for (const bool filtersLevels : {true, false})
            mixes.push_back({.textures = 1, .mipmapped = 1, .blends = blends, .filtersLevels = filtersLevels});
    }
    for (int textures = 2; textures <= Batch::kMaxTextures; ++textures) {
        for (int mipmapped = 0; mipmapped <= textures; ++mipmapped)
            mixes.push_back({.textures = textures, .mipmapped = mipmapped, .blends = true, .filtersLevels = true});
    }
    return mixes;
}

constexpr double kWarmUpMillisecondsPerFrame = 3;
// By then a scene has drawn what it draws, and the shader variants that it needs are compiled.
constexpr int kSettledFrames = 5 * 60;

}  // namespace

GlDevice::GlDevice(size_t textureBudgetBytes, LoaderContext loader) : textures(textureBudgetBytes, std::move(loader)) {
    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    for (const SpriteShader::Attribute attribute :
         {SpriteShader::kPosition, SpriteShader::kTexel, SpriteShader::kColor, SpriteShader::kEffects}) {
        glEnableVertexAttribArray(attribute);
    }
    glDisable(GL_DITHER);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

GlDevice::~GlDevice() {
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
    for (const TextureStore::Resident& texture : warmUpTextures) glDeleteTextures(1, &texture.name);
}

void GlDevice::StartWarmUp() {
    if (hasWarmedUp) return;
    hasWarmedUp = true;
    mixesToWarm = EveryMix();
    warmUpTextures = {WarmUpTexture(false), WarmUpTexture(true)};
}

void GlDevice::Draw(const Batch& batch, Color background) {
    screenSize = batch.ScreenSize();
    glViewport(0, 0, static_cast<GLsizei>(screenSize.x), static_cast<GLsizei>(screenSize.y));
    WarmUp();
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    Send(batch.Vertices(), batch.Indices());
    frameTextures.clear();
    for (const Batch::Call& call : batch.Calls()) {
        // A call of one texture that needs no mipmaps samples only the full size.
        const bool samplesLevels = call.textureCount > 1 || call.needsMipmaps;
        for (int slot = 0; slot < call.textureCount; ++slot) {
            Texture* texture = call.textures[slot].get();
            const float texelsPerPixel = samplesLevels ? call.texelsPerPixel[slot] : 0;
            const auto drawn = std::ranges::find(frameTextures, texture, &TextureStore::Drawn::texture);
            if (drawn == frameTextures.end()) {
                frameTextures.push_back({texture, texelsPerPixel});
            } else {
                drawn->texelsPerPixel = std::min(drawn->texelsPerPixel, texelsPerPixel);
            }
        }
    }
    textures.Prepare(frameTextures);
    for (const Batch::Call& call : batch.Calls()) Draw(call);
    textures.EndFrame();
    if (!IsWarmingUp() && ++framesInScene == kSettledFrames) ReleaseShaderCompilerCode();
}

void GlDevice::Draw(const Batch::Call& call) {
    // A new shader compiles while the call's pictures are still being decoded, which it would otherwise wait for.
    shadersByTextureCount.try_emplace(call.textureCount, call.textureCount);
    std::array<TextureStore::Resident, Batch::kMaxTextures> units;
    for (int slot = 0; slot < call.textureCount; ++slot) units[slot] = textures.Use(*call.textures[slot]);
    Draw(std::span(units).first(call.textureCount), call.needsBlending, call.needsMipmaps, call.baseVertex,
         call.firstIndex, call.indexCount);
}

void GlDevice::Send(std::span<const Batch::Vertex> vertices, std::span<const Batch::Index> indices) {
    Fill(GL_ARRAY_BUFFER, vertexRoom, std::as_bytes(vertices));
    Fill(GL_ELEMENT_ARRAY_BUFFER, indexRoom, std::as_bytes(indices));
}

// A buffer of a new size every frame has the driver allocate, and free, its storage each time, so the buffers grow
// by doubling and keep their room. Presenting a frame waits for the rasteriser, so the next one finds them idle; the
// warm-up, which fills them again for every variant, has the driver wait for its draws instead, behind the splash.
void GlDevice::Fill(unsigned target, size_t& room, std::span<const std::byte> bytes) {
    if (bytes.size() > room) {
        room = std::bit_ceil(std::max(bytes.size(), size_t{1} << 16));
        glBufferData(target, static_cast<GLsizeiptr>(room), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes.size()), bytes.data());
}

void GlDevice::Draw(std::span<const TextureStore::Resident> callTextures, bool needsBlending, bool needsMipmaps,
                    int baseVertex, int firstIndex, int indexCount) {
    const int textureCount = static_cast<int>(callTextures.size());
    std::array<std::pair<TextureStore::Resident, int>, Batch::kMaxTextures> sortedUnits;
    const std::span units = std::span(sortedUnits).first(textureCount);
    for (int slot = 0; slot < textureCount; ++slot) units[slot] = {callTextures[slot], slot};
    std::sort(units.begin(), units.end(),
              [](const auto& a, const auto& b) { return KindOf(a.first) < KindOf(b.first); });

    // Only calls with one texture take the short cuts, again to keep the compiled variants few.
    const bool isMixed = textureCount > 1;
    std::array<SpriteShader::Slot, Batch::kMaxTextures> slotArray;
    const std::span slots = std::span(slotArray).first(textureCount);
    for (int unit = 0; const auto& [texture, slot] : units) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, texture.name);
        const bool useMipmaps = texture.hasMipmaps && (isMixed || needsMipmaps);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, useMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        slots[slot] = {texture.size, static_cast<float>(unit++)};
    }
    (isMixed || needsBlending ? glEnable : glDisable)(GL_BLEND);

    SpriteShader& shader = shadersByTextureCount.try_emplace(textureCount, textureCount).first->second;
    // Every change of state, even to the value it had, has the driver check it again before it draws.
    if (&shader != shaderInUse) shader.Select();
    shaderInUse = &shader;
    shader.Send(screenSize, slots);
    if (baseVertex != describedFrom) DescribeVerticesFrom(baseVertex);
    describedFrom = baseVertex;
    static_assert(sizeof(Batch::Index) == sizeof(GLushort));
    glDrawElements(
        GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT,
        reinterpret_cast<const void*>(firstIndex * sizeof(Batch::Index)));  // NOLINT(performance-no-int-to-ptr)
}

// The pixel that a mix leaves is cleared with the rest of the frame.
void GlDevice::WarmUp() {
    if (mixesToWarm.empty()) return;
    const double start = ThreadMilliseconds();
    while (!mixesToWarm.empty() && (ThreadMilliseconds() - start < kWarmUpMillisecondsPerFrame)) {
        const Mix mix = mixesToWarm.back();
        mixesToWarm.pop_back();
        std::vector<TextureStore::Resident> units(mix.textures, warmUpTextures[0]);
        std::fill_n(units.begin(), mix.mipmapped, warmUpTextures[1]);
        const Batch::Vertex corner{.color = {0, 0, 0, 0}, .slot = static_cast<uint8_t>(mix.textures > 0)};
        std::array<Batch::Vertex, 3> pixel{corner, corner, corner};
        pixel[1].position = {2, 0};
        pixel[2].position = {0, 2};
        constexpr std::array<Batch::Index, 3> kTriangle{0, 1, 2};
        Send(pixel, kTriangle);
        Draw(units, mix.blends, mix.filtersLevels, 0, 0, 3);
    }
    if (mixesToWarm.empty()) {
        for (const TextureStore::Resident& texture : warmUpTextures) glDeleteTextures(1, &texture.name);
        warmUpTextures = {};
        // Every variant that a call can need has been compiled.
        ReleaseShaderCompilerCode();
    }
}

Bitmap GlDevice::ReadPixels() const {
    Bitmap bitmap(static_cast<int>(screenSize.x), static_cast<int>(screenSize.y));
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
    // OpenGL counts rows from the bottom.
    const int rowBytes = bitmap.width * Bitmap::kChannels;
    for (int top = 0, bottom = bitmap.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(bitmap.Pixel(0, top), bitmap.Pixel(0, top) + rowBytes, bitmap.Pixel(0, bottom));
    }
    return bitmap;
}
