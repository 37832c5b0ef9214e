// Placing for the picture only. The ball is drawn between two steps and may turn a whole circle in one, so whatever
// hangs on it at a distance is placed anew for each frame, or it would swing round the ball.
#pragma once

#include "engine/scene/object.h"

namespace InGame {

// Makes the object appear unrotated at that point of the world in this frame, however its parent moves.
inline void DrawUprightAt(Object& object, Vec2 point) {
    const Affine parent = object.Parent() ? object.Parent()->DrawnTransform() : Affine{};
    object.SetLocalPosition(parent.Inverse().Point(point));
    object.SetRotation(-AngleOf(parent.x));
}

}  // namespace InGame
