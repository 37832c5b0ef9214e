#include "engine/render/gl/gl_device.h"

#include <bit>
#include <cstddef>
#include <tuple>

#include <GLES2/gl2.h>

namespace {

void DescribeAttribute(SpriteShader::Attribute attribute, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(Batch::Vertex),
                          reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

// A software rasteriser compiles the shader anew, and stalls the game, for every sequence of kinds of texture that
// it meets. Binding textures in order of kind keeps those sequences few.
auto KindOf(const TextureStore::Resident& texture) {
    return std::tuple(texture.hasMipmaps, std::has_single_bit(static_cast<unsigned>(texture.size.x)),
                      std::has_single_bit(static_cast<unsigned>(texture.size.y)));
}

}  // namespace

GlDevice::GlDevice(size_t textureBudgetBytes, LoaderContext loader) : textures(textureBudgetBytes, std::move(loader)) {
    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    DescribeAttribute(SpriteShader::kPosition, 2, GL_FLOAT, offsetof(Batch::Vertex, position));
    DescribeAttribute(SpriteShader::kTexel, 2, GL_FLOAT, offsetof(Batch::Vertex, texel));
    DescribeAttribute(SpriteShader::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Batch::Vertex, color));
    DescribeAttribute(SpriteShader::kEffects, 4, GL_UNSIGNED_BYTE, offsetof(Batch::Vertex, slot));
    glDisable(GL_DITHER);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

GlDevice::~GlDevice() { glDeleteBuffers(1, &vertexBuffer); }

void GlDevice::Draw(const Batch& batch, Color background) {
    screenSize = batch.ScreenSize();
    glViewport(0, 0, static_cast<GLsizei>(screenSize.x), static_cast<GLsizei>(screenSize.y));
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    const std::span vertices(batch.Vertices());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    std::vector<Texture*> frameTextures;
    for (const Batch::Call& call : batch.Calls()) {
        for (int slot = 0; slot < call.textureCount; ++slot) frameTextures.push_back(call.textures[slot].get());
    }
    textures.Prepare(frameTextures);
    for (const Batch::Call& call : batch.Calls()) Draw(call);
    textures.EndFrame();
}

void GlDevice::Draw(const Batch::Call& call) {
    std::vector<std::pair<TextureStore::Resident, int>> units;
    units.reserve(call.textureCount);
    for (int slot = 0; slot < call.textureCount; ++slot) units.emplace_back(textures.Use(*call.textures[slot]), slot);
    std::sort(units.begin(), units.end(),
              [](const auto& a, const auto& b) { return KindOf(a.first) < KindOf(b.first); });

    // Only calls with one texture take the short cuts, again to keep the compiled variants few.
    const bool isMixed = call.textureCount > 1;
    std::vector<SpriteShader::Slot> slots(units.size());
    for (int unit = 0; const auto& [texture, slot] : units) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, texture.name);
        const bool useMipmaps = texture.hasMipmaps && (isMixed || call.needsMipmaps);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, useMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        slots[slot] = {texture.size, static_cast<float>(unit++)};
    }
    (isMixed || call.needsBlending ? glEnable : glDisable)(GL_BLEND);

    const SpriteShader& shader = shadersByTextureCount.try_emplace(call.textureCount, call.textureCount).first->second;
    shader.Use(screenSize, slots);
    glDrawArrays(GL_TRIANGLES, call.firstVertex, call.vertexCount);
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
