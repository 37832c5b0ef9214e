/*
 * Each step the mark is offset by the negative of its player's height.
 */
#include "match/player/floor_mark.h"

#include "match/player/human.h"

namespace InGame {

REGISTER_COMPONENT(FloorMark);

void FloorMark::Fields(FieldVisitor& field) { field("shrinkPerUnit", shrinkPerUnit); }

void FloorMark::OnCreate() {
    human = Owner().GetInParents<Human>();
    Owner().SetInterpolated(true);
}

void FloorMark::OnStep() {
    const float height = human->LocalPosition().y;
    Owner().SetLocalPosition({0, -height});
    // With 0.2 per unit, a height of 2 gives scale 0.6, and from 5 up it is 0.
    Owner().SetScale(Vec2(Clamp01(1 - shrinkPerUnit * height)));
}

}  // namespace InGame
