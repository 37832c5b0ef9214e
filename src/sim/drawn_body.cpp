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

const std::string& Outermost(const SkeletonView& figure) {
    // A rim, drawn behind every piece, reaches past it all round, so its pictures bound what is drawn.
    return figure.rimAtlas.empty() ? figure.atlas : figure.rimAtlas;
}

std::vector<std::optional<Rect>> ShownAreas(const SkeletonView& figure) {
    std::vector<std::optional<Rect>> areas;
    for (const Sprite& sprite : Service<RigLibrary>().Sprites(figure.rig, Outermost(figure))) {
        // Only what the atlas keeps of a picture is drawn; its clear margin is not.
        const std::optional<Rect> shown =
            sprite ? std::optional(sprite.Record().trim.Shrink(sprite.Bounds())) : std::nullopt;
        areas.push_back(shown && !shown->Empty() ? shown : std::nullopt);
    }
    return areas;
}

Rect BoundsOfPieces(SkeletonView& figure, const std::vector<std::optional<Rect>>& shown) {
    const Affine& world = figure.Owner().WorldTransform();
    const bool mirrored = world.Determinant() < 0;
    const Affine placement = world * Affine::From({}, 0, Vec2{1, 1} / figure.pixelsPerUnit);
    std::optional<Rect> bounds;
    figure.GetSkeleton().ForEachPiece(mirrored, figure.drawnLead, [&](const Skeleton::Piece& piece) {
        const std::optional<Rect>& area = shown.at(piece.picture);
        if (!area) return;
        const Rect placed = placement.Bounds(piece.transform.Bounds(*area));
        bounds = bounds ? bounds->Union(placed) : placed;
    });
    return bounds.value_or(Rect{});
}

Ref<SkeletonView> FigureOf(const InGame::Human& human) {
    const Ref<SkeletonView> figure = human.Owner().GetInChildren<SkeletonView>(Search::All);
    if (!figure) throw Error("a player has no figure to measure");
    return figure;
}

}  // namespace

Rect DrawnBounds(SkeletonView& figure) { return BoundsOfPieces(figure, ShownAreas(figure)); }

Rect DrawnBounds(const InGame::Human& human) { return DrawnBounds(*FigureOf(human)); }

bool AreDrawnOverlapping(const Rect& a, const Rect& b) {
    if (a.Empty() || b.Empty()) return false;
    const Rect common = a.Intersection(b);
    if (common.Empty()) return false;
    return common.Size().x > kCoveredShare * std::min(a.Size().x, b.Size().x);
}

bool IsAnyTeamOverlapping(const InGame::GameTemplate& game) { return DrawnTeams(game).IsAnyOverlapping(); }

bool DrawnTeams::IsAnyOverlapping() {
    const std::array<const InGame::GameTemplate::Team*, 2> teams{&game->leftTeam, &game->rightTeam};
    for (size_t side = 0; side < teams.size(); ++side) {
        const InGame::GameTemplate::Team& team = *teams[side];
        figures[side].resize(team.size());
        std::vector<std::optional<Rect>> drawn(team.size());
        const auto drawnOf = [&](size_t i) -> const Rect& {
            if (!drawn[i]) drawn[i] = BoundsOf(*team[i], figures[side][i]);
            return *drawn[i];
        };
        for (size_t i = 0; i < team.size(); ++i) {
            for (size_t j = i + 1; j < team.size(); ++j) {
                const float apart = std::abs(team[i]->LocalPosition().x - team[j]->LocalPosition().x);
                if (apart < kFarApart && AreDrawnOverlapping(drawnOf(i), drawnOf(j))) return true;
            }
        }
    }
    return false;
}

Rect DrawnTeams::BoundsOf(const InGame::Human& human, Figure& figure) {
    if (figure.human.Get() != &human || !figure.view) {
        figure = {.human = &human, .view = FigureOf(human)};
    }
    SkeletonView& view = *figure.view;
    if (figure.shown.empty() || view.rig != figure.rig || Outermost(view) != figure.atlas) {
        figure.rig = view.rig;
        figure.atlas = Outermost(view);
        figure.shown = ShownAreas(view);
    }
    return BoundsOfPieces(view, figure.shown);
}

}  // namespace sim
