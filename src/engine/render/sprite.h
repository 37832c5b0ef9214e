// A picture that can be drawn: one entry of a baked atlas, or a single baked picture.
// A sprite is a cheap handle. It knows its measurements at once; its pixels load only when it is first drawn.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"

class Texture;

// Distances inwards from the four edges of a rectangle. Written "left,top,right,bottom", or one number for all.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Rect Shrink(const Rect& rect) const { return {rect.min + Vec2{left, bottom}, rect.max - Vec2{right, top}}; }
    bool operator==(const Insets&) const = default;
};

void ParseValue(std::string_view text, Insets& insets);

struct SpriteRecord {
    std::string path;
    std::shared_ptr<Texture> texture;
    Rect texels;  // Counted from the top left of the texture.
    Vec2 size{};  // In design pixels, as are the insets.
    Insets trim;  // The transparent margin that the texture leaves out.
    Insets border;
    Vec2 pivot{0.5f, 0.5f};
};

class Sprite {
public:
    // No picture: draws as a plain rectangle of colour.
    Sprite() = default;
    explicit Sprite(std::shared_ptr<const SpriteRecord> record) : record(std::move(record)) {}

    // By "Atlas/Name" or "Texture/PATH". `Find` answers an empty sprite for an unknown one, `Load` throws.
    static Sprite Find(std::string_view path);
    static Sprite Find(std::string_view atlas, std::string_view name);
    static Sprite Load(std::string_view path);
    // Keeps what the baked descriptions say from one engine to the next, for a program that starts engine after
    // engine on the same resources, each of which would parse them again.
    static void KeepDescriptions(bool keep);

    explicit operator bool() const { return record != nullptr; }
    bool operator==(const Sprite&) const = default;

    const SpriteRecord& Record() const;
    const std::string& Path() const { return Record().path; }
    // The last piece of the path.
    std::string_view Name() const;
    Vec2 Size() const { return Record().size; }
    Vec2 Pivot() const { return Record().pivot; }
    const Insets& Border() const { return Record().border; }
    // The sprite at its own size with its pivot at the origin.
    Rect Bounds() const { return {-Pivot() * Size(), (Vec2{1, 1} - Pivot()) * Size()}; }

private:
    std::shared_ptr<const SpriteRecord> record;
};

// An empty text is no sprite; an unknown one throws.
void ParseValue(std::string_view text, Sprite& sprite);
