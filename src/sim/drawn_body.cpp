#include "sim/drawn_body.h"

#include "engine/skeleton/rig_library.h"
#include "engine/skeleton/skeleton_view.h"
#include "match/player/human.h"

namespace sim {
namespace {

constexpr float kCoveredShare = 0.25f;
// The furthest a figure is drawn from its feet: 3.15 was the most found, over hundreds of matches at every grade, by
// the strongest teams. Figures further apart than twice this need not be posed to be told apart, and a figure found
// reaching further is reported, as the skipped pairs might then meet.
constexpr float kReach = 3.25f;
constexpr float kFarApart = 2 * kReach;

void CheckReach(const InGame::Human& human, float min, float max) {
    static bool isReported = false;
    const float x = human.Owner().Position().x;
    const float reach = std::max(x - min, max - x);
    if (reach <= kReach || max <= min || std::exchange(isReported, true)) return;
    Log::Error("a figure is drawn {:.2f} from its feet, further than the {} that the drawn measure assumes", reach,
               kReach);
}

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

// The same along the court alone. It gives what `BoundsOfPieces` gives there, to the last bit, but only while the
// figure stands upright: turned, its height would move its pieces along the court.
std::optional<std::pair<float, float>> SpanOfPieces(SkeletonView& figure,
                                                    const std::vector<std::optional<Rect>>& shown) {
    const Affine& world = figure.Owner().WorldTransform();
    const Affine placement = world * Affine::From({}, 0, Vec2{1, 1} / figure.pixelsPerUnit);
    if (placement.x.y != 0 || placement.y.x != 0) return std::nullopt;
    const bool mirrored = world.Determinant() < 0;
    std::optional<std::pair<float, float>> span;
    figure.GetSkeleton().ForEachPiece(mirrored, figure.drawnLead, [&](const Skeleton::Piece& piece) {
        const std::optional<Rect>& area = shown.at(piece.picture);
        if (!area) return;
        // As `Affine::Bounds` twice, for x: first in the figure, then on the court.
        const Affine& local = piece.transform;
        const Vec2 half = area->Size() * 0.5f;
        const Vec2 centre = area->Centre();
        const float reach = std::abs(local.x.x * half.x) + std::abs(local.y.x * half.y);
        const float middle = local.x.x * centre.x + local.y.x * centre.y + local.origin.x;
        const float min = middle - reach;
        const float max = middle + reach;
        const float placedReach = std::abs(placement.x.x * ((max - min) * 0.5f));
        const float placedMiddle = placement.x.x * ((min + max) * 0.5f) + placement.origin.x;
        const std::pair placed{placedMiddle - placedReach, placedMiddle + placedReach};
        span = span ? std::pair{std::min(span->first, placed.first), std::max(span->second, placed.second)} : placed;
    });
    return span.value_or(std::pair{0.0f, 0.0f});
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
        std::vector<std::optional<Span>> spans(team.size());
        std::vector<std::optional<Rect>> drawn(team.size());
        const auto spanOf = [&](size_t i) -> const Span& {
            if (!spans[i]) {
                spans[i] = SpanOf(*team[i], figures[side][i]);
                CheckReach(*team[i], spans[i]->min, spans[i]->max);
            }
            return *spans[i];
        };
        const auto drawnOf = [&](size_t i) -> const Rect& {
            if (!drawn[i]) drawn[i] = BoundsOf(*team[i], figures[side][i]);
            return *drawn[i];
        };
        for (size_t i = 0; i < team.size(); ++i) {
            for (size_t j = i + 1; j < team.size(); ++j) {
                const float apart = std::abs(team[i]->LocalPosition().x - team[j]->LocalPosition().x);
                if (apart >= kFarApart || !MayOverlap(spanOf(i), spanOf(j))) continue;
                if (AreDrawnOverlapping(drawnOf(i), drawnOf(j))) return true;
            }
        }
    }
    return false;
}

const std::vector<std::optional<Rect>>& ShownPictures::Of(const SkeletonView& figure) {
    std::pair key{figure.rig, Outermost(figure)};
    if (const auto known = areas.find(key); known != areas.end()) return known->second;
    return areas[std::move(key)] = ShownAreas(figure);
}

DrawnTeams::Figure& DrawnTeams::Found(const InGame::Human& human, Figure& figure) {
    if (figure.human.Get() != &human || !figure.view) {
        figure = {.human = &human, .view = FigureOf(human)};
    }
    const SkeletonView& view = *figure.view;
    if (!figure.shown || view.rig != figure.rig || Outermost(view) != figure.atlas) {
        figure.rig = view.rig;
        figure.atlas = Outermost(view);
        figure.shown = &pictures->Of(view);
    }
    return figure;
}

Rect DrawnTeams::BoundsOf(const InGame::Human& human, Figure& figure) {
    Found(human, figure);
    return BoundsOfPieces(*figure.view, *figure.shown);
}

DrawnTeams::Span DrawnTeams::SpanOf(const InGame::Human& human, Figure& figure) {
    Found(human, figure);
    if (const auto span = SpanOfPieces(*figure.view, *figure.shown)) return {span->first, span->second};
    const Rect bounds = BoundsOfPieces(*figure.view, *figure.shown);
    return {bounds.min.x, bounds.max.x};
}

// What `AreDrawnOverlapping` asks along the court: when this fails, so does that.
bool DrawnTeams::MayOverlap(const Span& a, const Span& b) {
    if (a.max <= a.min || b.max <= b.min) return false;
    const float min = std::max(a.min, b.min);
    const float max = std::min(a.max, b.max);
    if (max <= min) return false;
    return max - min > kCoveredShare * std::min(a.max - a.min, b.max - b.min);
}

}  // namespace sim
