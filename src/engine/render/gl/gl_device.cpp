#include "engine/render/gl/gl_device.h"

#include <cstddef>

#include <GLES2/gl2.h>

namespace {

void DescribeAttribute(SpriteShader::Attribute attribute, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(Batch::Vertex),
                          reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

GlDevice::GlDevice(size_t textureBudgetBytes) : textures(textureBudgetBytes) {
    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    DescribeAttribute(SpriteShader::kPosition, 2, GL_FLOAT, offsetof(Batch::Vertex, position));
    DescribeAttribute(SpriteShader::kTexel, 2, GL_FLOAT, offsetof(Batch::Vertex, texel));
    DescribeAttribute(SpriteShader::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Batch::Vertex, color));
    DescribeAttribute(SpriteShader::kEffects, 4, GL_UNSIGNED_BYTE, offsetof(Batch::Vertex, slot));
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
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
    for (const Batch::Call& call : batch.Calls()) Draw(call);
    textures.EndFrame();
}

void GlDevice::Draw(const Batch::Call& call) {
    std::array<Vec2, Batch::kMaxTextures> sizes{};
    for (int unit = 0; unit < call.textureCount; ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        sizes[unit] = textures.Bind(*call.textures[unit]);
    }
    const SpriteShader& shader = shadersByTextureCount.try_emplace(call.textureCount, call.textureCount).first->second;
    shader.Use(screenSize, std::span(sizes).first(call.textureCount));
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
