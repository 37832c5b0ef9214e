// One frame's triangles in screen pixels, grouped into as few draw calls as is worthwhile.
// Clipping happens here, on the processor, and shading travels with the vertices, so only textures split a call.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/draw_context.h"

// Room that is handed out a piece at a time and kept from frame to frame. Unlike a vector's resizing, taking a piece
// neither clears it nor costs a call.
template <class T>
class Room {
public:
    T* Take(size_t count) {
        // Only to the most that a frame has used: the vector's own spare room is never written, nor made resident.
        if (used + count > storage.size()) storage.resize(used + count);
        T* piece = storage.data() + used;
        used += count;
        return piece;
    }
    void Clear() { used = 0; }
    size_t Size() const { return used; }
    std::span<const T> Used() const { return {storage.data(), used}; }
    std::span<T> Used() { return {storage.data(), used}; }

private:
    std::vector<T> storage;
    size_t used = 0;
};

class Batch {
public:
    static constexpr int kMaxTextures = 4;
    static constexpr float kAnyTexels = std::numeric_limits<float>::infinity();

    struct Vertex {
        Vec2 position;
        Vec2 texel;
        std::array<uint8_t, 4> color;  // Premultiplied.
        uint8_t slot;                  // 0 for plain colour, else one more than the index among the call's textures.
        uint8_t whiteFill;
        uint8_t grey;
        uint8_t additive;
    };

    // Counted from the call's base vertex, so that a frame can hold more vertices than an index reaches.
    using Index = uint16_t;

    struct Call {
        // `textureCount` for a texture that the call does not have.
        int IndexOf(const Texture* texture) const;

        std::array<std::shared_ptr<Texture>, kMaxTextures> textures;
        int textureCount = 0;
        int firstVertex = 0;
        // Up to the last vertex that its indices reach, others' among them once calls have joined.
        int vertexCount = 0;
        // Where the call's indices count from: that of the call before while they still reach, so that the driver
        // need not be told anew where the vertices are.
        int baseVertex = 0;
        int firstIndex = 0;
        int indexCount = 0;
        float pixels = 0;
        // For each texture, the fewest texels that a pixel of it spans along a screen axis: near two, the texture's
        // full size may be sampled.
        std::array<float, kMaxTextures> texelsPerPixel = {kAnyTexels, kAnyTexels, kAnyTexels, kAnyTexels};
        // Large backdrops mostly need neither, which halves their cost without a graphics card.
        bool needsBlending = false;
        bool needsMipmaps = false;
    };

    void Begin(Vec2 screenSize);

    // Adds a triangle or a parallelogram, in pixels and with texels for `uv`, less what lies outside `clip` on the
    // screen or, when they are given, outside `texels` in the texture. One that hides the whole screen
    // replaces all that came before.
    void Add(Texture* texture, std::span<const MeshVertex> polygon, const Rect& clip, const Shading& shading,
             const Rect* texels = nullptr);

    // Moves each call into an earlier one that draws with the same state, when nothing drawn between them overlaps
    // it: the pixels stay the same, and the driver has a call fewer to set up. The stadium's halves alternate their
    // pictures, which would take a call each. Once a frame, after the last `Add`.
    void End();

    Vec2 ScreenSize() const { return screen.max; }
    // A polygon's corners are its vertices, and its triangles are three indices each.
    std::span<const Vertex> Vertices() const { return vertices.Used(); }
    std::span<const Index> Indices() const { return indices.Used(); }
    const std::vector<Call>& Calls() const { return calls; }

private:
    void Append(Texture* texture, std::span<const MeshVertex> polygon, const Rect& visible, const Shading& shading,
                bool isOpaque, float texelsPerPixel);
    uint8_t SlotFor(Texture* texture, float pixels, size_t corners);
    bool Suits(const Call& call, const Texture* texture, float pixels) const;

    const Rect& AreaOf(size_t call);
    void Regroup(std::span<const size_t> joinedTo);

    Rect screen;
    Room<Vertex> vertices;
    Room<Index> indices;
    std::vector<Call> calls;
    // Kept for their room.
    std::vector<size_t> heads;
    std::vector<size_t> joinedTo;
    std::vector<std::optional<Rect>> areas;
    std::vector<Index> regroupedIndices;
    std::vector<Call> regroupedCalls;
};
