// Where an athlete is drawn, as the screen shows it: every piece of its figure where the renderer puts it, rim and
// all, which is wider than the body the rules move.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "match/game_template.h"

class SkeletonView;

namespace sim {

// In court units; empty for a figure that draws nothing.
Rect DrawnBounds(SkeletonView& figure);
Rect DrawnBounds(const InGame::Human& human);

// Two figures stand on each other when their pictures meet and one covers more than a quarter of the narrower's
// width, the most that a glance still reads as two bodies.
bool AreDrawnOverlapping(const Rect& a, const Rect& b);

// Whether any two team-mates on either side are drawn on each other.
bool IsAnyTeamOverlapping(const InGame::GameTemplate& game);

// What each of a rig's pictures shows of its sprite, in the rig's pixels, by rig and atlas; none where it shows
// nothing. Each engine reads its atlases anew, so the matches of a run find each figure's pictures once between them.
class ShownPictures {
public:
    const std::vector<std::optional<Rect>>& Of(const SkeletonView& figure);

private:
    std::map<std::pair<std::string, std::string>, std::vector<std::optional<Rect>>> areas;
};

// The same for one match, looked at again and again: what a look needs besides the pose is found once.
class DrawnTeams {
public:
    // `pictures` may serve other matches too, of the same resources.
    DrawnTeams(const InGame::GameTemplate& game, ShownPictures& pictures) : game(&game), pictures(&pictures) {}
    explicit DrawnTeams(const InGame::GameTemplate& game) : DrawnTeams(game, ownPictures) {}
    DrawnTeams(const DrawnTeams&) = delete;
    DrawnTeams& operator=(const DrawnTeams&) = delete;

    bool IsAnyOverlapping();

    // What one figure draws, and what it has been found to draw it with.
    struct Figure {
        Ref<const InGame::Human> human;
        Ref<SkeletonView> view;
        std::string rig;
        std::string atlas;
        const std::vector<std::optional<Rect>>* shown = nullptr;
    };

private:
    // Where a figure is drawn along the court, found before its height, which a look seldom needs.
    struct Span {
        float min = 0;
        float max = 0;
    };

    Figure& Found(const InGame::Human& human, Figure& figure);
    Rect BoundsOf(const InGame::Human& human, Figure& figure);
    Span SpanOf(const InGame::Human& human, Figure& figure);
    static bool MayOverlap(const Span& a, const Span& b);

    const InGame::GameTemplate* game;
    ShownPictures ownPictures;
    ShownPictures* pictures;
    std::array<std::vector<Figure>, 2> figures;
};

}  // namespace sim
