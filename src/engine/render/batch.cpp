#include "engine/render/batch.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/render/texture.h"

namespace {

// A software rasteriser samples every texture of a call for every pixel of it. A new call is cheaper than wasting
// more samples than this share of the screen.
constexpr float kCallCostInScreens = 0.12f;
constexpr Insets kToPixelCentres{0.5f, 0.5f, 0.5f, 0.5f};

// A convex polygon with room for a quad that each of eight cuts gives another corner.
class Polygon {
public:
    explicit Polygon(std::span<const MeshVertex> source) : count(source.size()) {
        std::copy(source.begin(), source.end(), corners.begin());
    }

    std::span<const MeshVertex> Corners() const { return {corners.data(), count}; }

    void KeepInside(Vec2 MeshVertex::*member, const Rect& rect) {
        for (int axis = 0; axis < 2; ++axis) {
            Cut([&](const MeshVertex& corner) { return (corner.*member)[axis] - rect.min[axis]; });
            Cut([&](const MeshVertex& corner) { return rect.max[axis] - (corner.*member)[axis]; });
        }
    }

private:
    static constexpr size_t kRoom = 12;
    // Keeps the side on which `depth` is not negative.
    template <class Depth>
    void Cut(Depth depth) {
        const std::array<MeshVertex, kRoom> old = corners;
        const size_t oldCount = std::exchange(count, 0);
        for (size_t i = 0; i < oldCount; ++i) {
            const MeshVertex& from = old[i];
            const MeshVertex& to = old[(i + 1) % oldCount];
            const float fromDepth = depth(from);
            const float toDepth = depth(to);
            if (fromDepth >= 0) Append(from);
            if (fromDepth * toDepth >= 0) continue;
            const float t = fromDepth / (fromDepth - toDepth);
            Append({Mix(from.position, to.position, t), Mix(from.uv, to.uv, t), Mix(from.color, to.color, t)});
        }
    }

    void Append(const MeshVertex& corner) {
        if (count < kRoom) corners[count++] = corner;
    }

    std::array<MeshVertex, kRoom> corners;
    size_t count;
};

template <Vec2 MeshVertex::*member>
Rect BoundsOf(std::span<const MeshVertex> polygon) {
    Rect bounds{polygon[0].*member, polygon[0].*member};
    for (const MeshVertex& corner : polygon.subspan(1)) bounds = bounds.Union({corner.*member, corner.*member});
    return bounds;
}

bool Encloses(const Rect& outer, const Rect& inner) { return outer.Contains(inner.min) && outer.Contains(inner.max); }

bool IsOpaque(const Texture* texture, std::span<const MeshVertex> polygon, const Shading& shading) {
    return !shading.additive && (!texture || texture->IsKnownOpaque()) &&
           std::all_of(polygon.begin(), polygon.end(), [](const MeshVertex& corner) { return corner.color.a >= 1; });
}

// Whether more than two texels fall on a pixel along either of the first two edges.
bool IsMinified(std::span<const MeshVertex> polygon) {
    const auto along = [](const MeshVertex& from, const MeshVertex& to) {
        const Vec2 texels = to.uv - from.uv;
        const Vec2 pixels = to.position - from.position;
        return Dot(texels, texels) > 4 * Dot(pixels, pixels);
    };
    return along(polygon[0], polygon[1]) || along(polygon[1], polygon[2]);
}

// The largest change of either texel coordinate along either screen axis, for a pixel's step: never more than what a
// rasteriser picks a texture's level by, whichever way it measures the step. Any number for a triangle without area.
float TexelsPerPixel(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
    const Vec2 side1 = b.position - a.position;
    const Vec2 side2 = c.position - a.position;
    const float area = side1.x * side2.y - side2.x * side1.y;
    if (area == 0) return Batch::kAnyTexels;
    const Vec2 texels1 = b.uv - a.uv;
    const Vec2 texels2 = c.uv - a.uv;
    const Vec2 alongX = (texels1 * side2.y - texels2 * side1.y) / area;
    const Vec2 alongY = (texels2 * side1.x - texels1 * side2.x) / area;
    return std::max({std::abs(alongX.x), std::abs(alongX.y), std::abs(alongY.x), std::abs(alongY.y)});
}

// The fewest of the fan's triangles: a quad's corners need not make a parallelogram.
float TexelsPerPixel(std::span<const MeshVertex> polygon) {
    float least = Batch::kAnyTexels;
    for (size_t next = 2; next < polygon.size(); ++next)
        least = std::min(least, TexelsPerPixel(polygon[0], polygon[next - 1], polygon[next]));
    return least;
}

// Whether the corners are those of an upright rectangle, in order.
bool IsUprightQuad(std::span<const MeshVertex> polygon) {
    return polygon.size() == 4 && polygon[0].position.y == polygon[1].position.y &&
           polygon[1].position.x == polygon[2].position.x;
}

// Never negative, so adding a half rounds.
uint8_t ToByte(float value) {
    return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
}

// Premultiplied as a vertex holds it.
uint32_t Pack(const Color& c) {
    const float alpha = Clamp01(c.a);
    return std::bit_cast<uint32_t>(
        std::array<uint8_t, 4>{ToByte(c.r * alpha), ToByte(c.g * alpha), ToByte(c.b * alpha), ToByte(alpha)});
}

// Such a polygon leaves every pixel as it was, but its texture would still be loaded for it: a picture that fades in
// from nothing would hold up the frame before it shows.
bool LeavesNothing(std::span<const MeshVertex> polygon) {
    return std::all_of(polygon.begin(), polygon.end(),
                       [](const MeshVertex& corner) { return Pack(corner.color) == 0; });
}

}  // namespace

void Batch::Begin(Vec2 screenSize) {
    screen = {{}, screenSize};
    vertices.Clear();
    indices.Clear();
    calls.clear();
}

void Batch::Add(Texture* texture, std::span<const MeshVertex> polygon, const Rect& clip, const Shading& shading,
                const Rect* texels) {
    const Rect bounds = BoundsOf<&MeshVertex::position>(polygon);
    const Rect visible = bounds.Intersection(clip);
    if (visible.Empty() || LeavesNothing(polygon)) return;

    const bool isOpaque = IsOpaque(texture, polygon, shading);
    const bool hidesAll = isOpaque && IsUprightQuad(polygon) && Encloses(visible, kToPixelCentres.Shrink(screen));
    if (hidesAll) Begin(screen.max);

    // Measured before the cut, whose corners may lie close together.
    const float texelsPerPixel = texture ? TexelsPerPixel(polygon) : kAnyTexels;
    // Most polygons need no cut, and their frame does not pay for the room that one takes.
    if (!Encloses(clip, bounds) || (texels && !Encloses(*texels, BoundsOf<&MeshVertex::uv>(polygon)))) {
        Polygon cut(polygon);
        cut.KeepInside(&MeshVertex::position, clip);
        if (texels) cut.KeepInside(&MeshVertex::uv, *texels);
        if (cut.Corners().size() >= 3) Append(texture, cut.Corners(), visible, shading, isOpaque, texelsPerPixel);
        return;
    }
    Append(texture, polygon, visible, shading, isOpaque, texelsPerPixel);
}

void Batch::Append(Texture* texture, std::span<const MeshVertex> polygon, const Rect& visible, const Shading& shading,
                   bool isOpaque, float texelsPerPixel) {
    // The corners of a polygon mostly share one colour, and always the shading.
    const uint8_t slot = SlotFor(texture, visible.Size().x * visible.Size().y, polygon.size());
    const uint8_t whiteFill = ToByte(shading.whiteFill);
    const uint8_t grey = ToByte(shading.grey);
    const uint8_t additive = ToByte(shading.additive ? 1 : 0);
    const Color* packedColor = nullptr;
    uint32_t color = 0;
    const size_t first = vertices.Size();
    // Fields go straight to the buffer: whole vertices copied through the stack stall the processor.
    for (Vertex* out = vertices.Take(polygon.size()); const MeshVertex& corner : polygon) {
        if (!packedColor || corner.color != *packedColor) {
            packedColor = &corner.color;
            color = Pack(corner.color);
        }
        out->position = corner.position;
        out->texel = corner.uv;
        out->color = std::bit_cast<std::array<uint8_t, 4>>(color);
        out->slot = slot;
        out->whiteFill = whiteFill;
        out->grey = grey;
        out->additive = additive;
        ++out;
    }

    Call& call = calls.back();
    // A fan round the first corner.
    const auto base = static_cast<Index>(first - call.baseVertex);
    Index* triangle = indices.Take(3 * (polygon.size() - 2));
    for (size_t next = 2; next < polygon.size(); ++next) {
        *triangle++ = base;
        *triangle++ = static_cast<Index>(base + next - 1);
        *triangle++ = static_cast<Index>(base + next);
    }
    call.vertexCount = static_cast<int>(vertices.Size()) - call.firstVertex;
    call.indexCount = static_cast<int>(indices.Size()) - call.firstIndex;
    call.needsBlending |= !isOpaque;
    call.needsMipmaps |= texture && IsMinified(polygon);
    if (slot > 0) call.texelsPerPixel[slot - 1] = std::min(call.texelsPerPixel[slot - 1], texelsPerPixel);
}

uint8_t Batch::SlotFor(Texture* texture, float pixels, size_t corners) {
    constexpr size_t kMostVertices = size_t{std::numeric_limits<Index>::max()} + 1;
    const size_t base = calls.empty() ? 0 : static_cast<size_t>(calls.back().baseVertex);
    const bool reaches = vertices.Size() + corners - base <= kMostVertices;
    if (calls.empty() || !reaches || !Suits(calls.back(), texture, pixels)) {
        const int first = static_cast<int>(vertices.Size());
        calls.push_back({.firstVertex = first,
                         .baseVertex = reaches ? static_cast<int>(base) : first,
                         .firstIndex = static_cast<int>(indices.Size())});
    }
    Call& call = calls.back();
    call.pixels += pixels;
    if (!texture) return 0;
    const int index = call.IndexOf(texture);
    if (index == call.textureCount) call.textures[call.textureCount++] = texture->shared_from_this();
    return static_cast<uint8_t>(index + 1);
}

bool Batch::Suits(const Call& call, const Texture* texture, float pixels) const {
    const bool isNew = texture && call.IndexOf(texture) == call.textureCount;
    if (isNew && call.textureCount == kMaxTextures) return false;
    const int otherTextures = call.textureCount - (texture && !isNew ? 1 : 0);
    const float wastedSamples = pixels * static_cast<float>(otherTextures) + (isNew ? call.pixels : 0);
    return wastedSamples <= kCallCostInScreens * screen.max.x * screen.max.y;
}

namespace {

// Whether the driver draws both calls' polygons alike. A call of several textures always blends and samples levels.
bool DrawAlike(const Batch::Call& a, const Batch::Call& b) {
    if (a.textureCount != b.textureCount ||
        !std::equal(a.textures.begin(), a.textures.begin() + a.textureCount, b.textures.begin())) {
        return false;
    }
    return a.textureCount > 1 || (a.needsBlending == b.needsBlending && a.needsMipmaps == b.needsMipmaps);
}

}  // namespace

void Batch::End() {
    constexpr int kMostVertices = int{std::numeric_limits<Index>::max()} + 1;
    heads.clear();
    joinedTo.assign(calls.size(), 0);
    areas.assign(calls.size(), std::nullopt);
    bool anyJoined = false;
    for (size_t next = 0; next < calls.size(); ++next) {
        const Call& call = calls[next];
        // The latest call that draws alike, and then whether anything drawn since overlaps this one. Most calls find
        // none, and their corners are never measured.
        size_t alike = heads.size();
        for (size_t head = heads.size(); head-- > 0;) {
            const Call& earlier = calls[heads[head]];
            if (call.firstVertex + call.vertexCount - earlier.baseVertex <= kMostVertices && DrawAlike(earlier, call)) {
                alike = head;
                break;
            }
        }
        bool joins = alike < heads.size();
        for (size_t between = alike + 1; joins && between < heads.size(); ++between)
            joins = AreaOf(heads[between]).Intersection(AreaOf(next)).Empty();
        if (!joins) {
            joinedTo[next] = next;
            heads.push_back(next);
            continue;
        }
        const size_t head = heads[alike];
        Call& earlier = calls[head];
        joinedTo[next] = head;
        areas[head] = AreaOf(head).Union(AreaOf(next));
        earlier.pixels += call.pixels;
        for (int slot = 0; slot < call.textureCount; ++slot)
            earlier.texelsPerPixel[slot] = std::min(earlier.texelsPerPixel[slot], call.texelsPerPixel[slot]);
        earlier.needsBlending |= call.needsBlending;
        earlier.needsMipmaps |= call.needsMipmaps;
        anyJoined = true;
    }
    if (anyJoined) Regroup(joinedTo);
}

// The bounds of the corners of a call that has not yet been joined, or of all the calls that joined it.
const Rect& Batch::AreaOf(size_t call) {
    std::optional<Rect>& area = areas[call];
    if (area) return *area;
    const Call& drawn = calls[call];
    const std::span<const Vertex> corners = vertices.Used().subspan(drawn.firstVertex, drawn.vertexCount);
    Rect bounds{corners[0].position, corners[0].position};
    for (const Vertex& corner : corners.subspan(1)) bounds = bounds.Union({corner.position, corner.position});
    return area.emplace(bounds);
}

// Lays the indices out again, each call's followed by those of the calls that joined it.
void Batch::Regroup(std::span<const size_t> joined) {
    const std::span<const Index> old = indices.Used();
    regroupedIndices.assign(old.begin(), old.end());
    indices.Clear();
    regroupedCalls.clear();
    for (const size_t head : heads) {
        Call grouped = calls[head];
        grouped.firstIndex = static_cast<int>(indices.Size());
        for (size_t member = head; member < calls.size(); ++member) {
            if (joined[member] != head) continue;
            const Call& call = calls[member];
            const int shift = call.baseVertex - grouped.baseVertex;
            Index* out = indices.Take(call.indexCount);
            for (int i = call.firstIndex; i < call.firstIndex + call.indexCount; ++i)
                *out++ = static_cast<Index>(regroupedIndices[i] + shift);
            grouped.vertexCount = call.firstVertex + call.vertexCount - grouped.firstVertex;
        }
        grouped.indexCount = static_cast<int>(indices.Size()) - grouped.firstIndex;
        regroupedCalls.push_back(std::move(grouped));
    }
    calls.swap(regroupedCalls);
}

int Batch::Call::IndexOf(const Texture* texture) const {
    int index = 0;
    while (index < textureCount && textures[index].get() != texture) ++index;
    return index;
}
