/*
 * Records where the object is drawn and when, and draws a ribbon through the recorded points. Each
 * seen frame adds a point at the head if the object has moved far enough, then trims the tail by
 * age. `Draw` only reads the points, and needs them ordered from tail to head. While the
 * presentation is not seen the clock stops, so the ribbon does not age.
 */
#include "engine/render/effects/trail.h"

#include <array>

#include "engine/render/draw_context.h"
#include "engine/render/presentation.h"
#include "engine/scene/frame_clock.h"

REGISTER_COMPONENT(Trail);

namespace {

// A shorter move, as a share of the width, has no direction worth following.
constexpr float kShortestMove = 0.02f;

}  // namespace

void Trail::Fields(FieldVisitor& field) {
    Drawable::Fields(field);
    field("sprite", sprite);
    field("lifetime", lifetime);
    field("width", width);
    field("widthOverLength", widthOverLength);
    field("colorOverLength", colorOverLength);
    field("emitting", emitting);
    field("unscaled", unscaled);
}

void Trail::OnLateFrame() {
    if (!Service<Presentation>().IsSeen()) return;
    clock += unscaled ? Service<FrameClock>().UnscaledDeltaTime() : Service<FrameClock>().DeltaTime();
    const Vec2 here = Owner().DrawnTransform().origin;
    // The distance is measured from the last stored point, so slow moves add up until they count.
    // With width 1 that takes more than 0.02 units.
    if (emitting && (points.empty() || Distance(points.back().position, here) > kShortestMove * width)) {
        points.push_back({here, clock});
    }
    ShortenTail();
}

// The tail slides along its last stretch, so that it does not retreat in jumps.
void Trail::ShortenTail() {
    const double oldest = clock - lifetime;
    while (points.size() >= 2 && points[1].time <= oldest) points.erase(points.begin());
    // A lone point is kept while emitting, as the start of the next stretch.
    if (!emitting && points.size() == 1) return Clear();
    if (points.size() < 2 || points[0].time >= oldest) return;
    // The second point is newer than `oldest` and the first is older, so the divisor is above
    // zero. With times 1.0 and 1.2 and `oldest` at 1.05, the tail moves a quarter of the way.
    const auto share = static_cast<float>((oldest - points[0].time) / (points[1].time - points[0].time));
    points[0] = {Mix(points[0].position, points[1].position, share), oldest};
}

void Trail::Draw(DrawContext& context) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1].position, points[i].position);
    // Covers zero and one point as well, and keeps the division by `length` valid.
    if (length <= 0) return;

    context.UseWorldSpace();
    std::array<MeshVertex, 2> previous;
    float covered = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 here = points[i].position;
        const Vec2 arriving = i > 0 ? here - points[i - 1].position : Vec2{};
        const Vec2 leaving = i + 1 < points.size() ? points[i + 1].position - here : Vec2{};
        covered += Length(arriving);
        const float along = covered / length;

        // Points halfway between the two stretches that meet here, so that neighbouring quads
        // share an edge and bend without a gap.
        const Vec2 ahead = Normalized(Normalized(arriving) + Normalized(leaving));
        // `along` grows from the tail, but the curve and the ramp start at the head, hence `1 -
        // along`. Three units along a ribbon of four, the plain taper gives 0.75 and both are read
        // at 0.25.
        const float thickness = widthOverLength.Empty() ? along : widthOverLength.Evaluate(1 - along);
        const Vec2 side = Vec2{-ahead.y, ahead.x} * (width * thickness / 2);
        const Color tint = color * colorOverLength.At(1 - along);
        const std::array<MeshVertex, 2> edge{{{here - side, {along, 0}, tint}, {here + side, {along, 1}, tint}}};
        if (i > 0) {
            context.DrawTriangles(sprite, std::array{previous[0], edge[0], edge[1], previous[0], edge[1], previous[1]});
        }
        previous = edge;
    }
}
