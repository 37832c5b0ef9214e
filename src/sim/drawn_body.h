// Where an athlete is drawn, as the screen shows it: every piece of its figure where the renderer puts it, rim and
// all, which is wider than the body the rules move.
#pragma once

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

}  // namespace sim
