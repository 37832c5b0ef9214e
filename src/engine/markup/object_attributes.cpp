/*
 * Maps attribute names to setters of an object through one table. `ApplyObjectAttributes` first
 * checks every given name against the table, then walks the table instead of the element, so the
 * order in which attributes are written has no effect. Setters throw plain errors, and `Blaming`
 * adds the attribute's name and line to them.
 */
#include "engine/markup/object_attributes.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/core/value_text.h"
#include "engine/markup/markup_node.h"
#include "engine/scene/object.h"

namespace {

using Text = const std::string&;

// "top-left", "bottom", "centre", "fill", "top-fill", "left-fill", "fill-x", "fill-y": also moves the pivot there.
void SetAnchor(Object& object, Text words) {
    // Each word changes only its own axis, starting from the centre. For "top-fill", "top" sets y
    // to 1 and stops y from stretching, and "fill" then stretches x alone: the anchors are (0, 1)
    // and (1, 1), the pivot (0.5, 1).
    Vec2 point{0.5f, 0.5f};
    bool fills = false;
    bool fillsX = true;
    bool fillsY = true;
    for (const std::string_view word : Split(words, '-')) {
        if (word == "left" || word == "right" || word == "y") {
            fillsX = false;
            if (word != "y") point.x = word == "right";
        } else if (word == "bottom" || word == "top" || word == "x") {
            fillsY = false;
            if (word != "x") point.y = word == "top";
        } else if (word == "fill") {
            fills = true;
        } else if (word != "centre" && word != "center") {
            throw Error("\"{}\" is no anchor", words);
        }
    }
    // Half the parent's extent on each stretching axis. Such an axis still has its point at 0.5,
    // because a word that moves the point also ends the stretching there, so the anchors run from
    // 0 to 1.
    const Vec2 reach = Vec2(fills && fillsX, fills && fillsY) * 0.5f;
    object.SetAnchors(point - reach, point + reach);
    object.SetPivot(point);
}

// Left, top, right and bottom distances from the anchors, on the axes that stretch.
void SetInset(Object& object, Text text) {
    const Vec4 inset = Parse<Vec4>(text);
    if (object.AnchorMin() == object.AnchorMax()) throw Error("needs an anchor that fills");
    // An axis that does not stretch keeps its present offsets, so a "size" applied before still
    // holds there. When both stretch, an inset of 10, 20, 30, 40 gives the minimum (10, 40) and
    // the maximum (-30, -20): y grows upwards and the upper offsets point inwards.
    Vec2 min = object.OffsetMin();
    Vec2 max = object.OffsetMax();
    if (object.AnchorMin().x != object.AnchorMax().x) min.x = inset[0], max.x = -inset[2];
    if (object.AnchorMin().y != object.AnchorMax().y) min.y = inset[3], max.y = -inset[1];
    object.SetOffsets(min, max);
}

struct Attribute {
    std::string_view name;
    void (*apply)(Object&, Text);
};

// In the order in which they are applied: later ones refine earlier ones.
constexpr Attribute kAttributes[] = {
    {"name", [](Object& o, Text v) { o.SetName(v); }},
    {"tag", [](Object& o, Text v) { o.SetTag(v); }},
    {"layer", [](Object& o, Text v) { o.SetLayer(v); }},
    {"active", [](Object& o, Text v) { o.SetActive(Parse<bool>(v)); }},
    {"anchor", SetAnchor},
    {"anchorMin", [](Object& o, Text v) { o.SetAnchors(Parse<Vec2>(v), o.AnchorMax()); }},
    {"anchorMax", [](Object& o, Text v) { o.SetAnchors(o.AnchorMin(), Parse<Vec2>(v)); }},
    {"pivot", [](Object& o, Text v) { o.SetPivot(Parse<Vec2>(v)); }},
    {"pos", [](Object& o, Text v) { o.SetAnchoredPosition(Parse<Vec2>(v)); }},
    {"size", [](Object& o, Text v) { o.SetSizeDelta(Parse<Vec2>(v)); }},
    {"inset", SetInset},
    {"scale", [](Object& o, Text v) { o.SetScale(Parse<Vec2>(v)); }},
    {"rotation", [](Object& o, Text v) { o.SetRotation(Parse<float>(v)); }},
    {"turn", [](Object& o, Text v) { o.SetTurn(Parse<Vec2>(v)); }},
    {"interpolated", [](Object& o, Text v) { o.SetInterpolated(Parse<bool>(v)); }},
};

}  // namespace

bool IsObjectAttribute(std::string_view name) { return std::ranges::count(kAttributes, name, &Attribute::name) > 0; }

void ApplyObjectAttributes(const MarkupNode& node, Object& object) {
    // All names are checked before the first setter runs, so an unknown one leaves the object
    // untouched.
    for (const MarkupAttribute& given : node.attributes) {
        if (!IsObjectAttribute(given.name)) throw MarkupError(given.where, "an object has no " + given.name);
    }
    // Table order lets "anchorMin" or "pivot" override what "anchor" has set, and lets "inset" see
    // the final anchors.
    for (const Attribute& attribute : kAttributes) {
        const MarkupAttribute* given = node.Find(attribute.name);
        if (given) Blaming(*given, [&] { attribute.apply(object, given->value); });
    }
}
