#include "sim/drawn_body.h"

#include "engine/skeleton/rig_library.h"
#include "engine/skeleton/skeleton_view.h"
#include "match/player/human.h"

namespace sim {
namespace {

constexpr float kCoveredShare = 0.25f;
// No pose reaches further from the feet than a figure lying at full length, so figures further apart than twice that
// need not be posed to be told apart.
constexpr float kFarApart = 6;

}  // namespace

Rect DrawnBounds(SkeletonView& figure) {
    const Affine& world = figure.Owner().WorldTransform();
    const bool mirrored = world.Determinant() < 0;
    // A rim, drawn behind every piece, reaches past it all round, so its pictures bound what is drawn.
    const std::string& outermost = figure.rimAtlas.empty() ? figure.atlas : figure.rimAtlas;
    const std::vector<Sprite>& sprites = Service<RigLibrary>().Sprites(figure.rig, outermost);
    const Affine placement = world * Affine::From({}, 0, Vec2{1, 1} / figure.pixelsPerUnit);
    std::optional<Rect> bounds;
    for (const Skeleton::Piece& piece : figure.GetSkeleton().Pieces(mirrored, figure.drawnLead)) {
        const Sprite& sprite = sprites.at(piece.picture);
        if (!sprite) continue;
        // Only what the atlas keeps of a picture is drawn; its clear margin is not.
        const Rect shown = sprite.Record().trim.Shrink(sprite.Bounds());
        if (shown.Empty()) continue;
        const Rect placed = placement.Bounds(piece.transform.Bounds(shown));
        bounds = bounds ? bounds->Union(placed) : placed;
    }
    return bounds.value_or(Rect{});
}

Rect DrawnBounds(const InGame::Human& human) {
    const Ref<SkeletonView> figure = human.Owner().GetInChildren<SkeletonView>(Search::All);
    if (!figure) throw Error("a player has no figure to measure");
    return DrawnBounds(*figure);
}

bool AreDrawnOverlapping(const Rect& a, const Rect& b) {
    if (a.Empty() || b.Empty()) return false;
    const Rect common = a.Intersection(b);
    if (common.Empty()) return false;
    return common.Size().x > kCoveredShare * std::min(a.Size().x, b.Size().x);
}

bool IsAnyTeamOverlapping(const InGame::GameTemplate& game) {
    for (const InGame::GameTemplate::Team* team : {&game.leftTeam, &game.rightTeam}) {
        std::vector<std::optional<Rect>> drawn(team->size());
        const auto drawnOf = [&](size_t i) -> const Rect& {
            if (!drawn[i]) drawn[i] = DrawnBounds(*(*team)[i]);
            return *drawn[i];
        };
        for (size_t i = 0; i < team->size(); ++i) {
            for (size_t j = i + 1; j < team->size(); ++j) {
                const float apart = std::abs((*team)[i]->LocalPosition().x - (*team)[j]->LocalPosition().x);
                if (apart < kFarApart && AreDrawnOverlapping(drawnOf(i), drawnOf(j))) return true;
            }
        }
    }
    return false;
}

}  // namespace sim
