/*
 * Moves an object between its start height and a lift above it, turning round whenever the clock
 * reaches the move time.
 */
#include "ui/effects/rq_move.h"

#include "app/time.h"

REGISTER_COMPONENT(RQmove);

void RQmove::Fields(FieldVisitor& field) {
    field("moveDistance", moveDistance);
    field("moveTime", moveTime);
}

void RQmove::OnFrame() {
    elapsedTime += Time::deltaTime();
    // A move time of zero counts as complete, which avoids a division by zero.
    const float progress = moveTime > 0 ? Clamp01(elapsedTime / moveTime) : 1;
    const float lift = moveDistance * (movingUp ? progress : 1 - progress);
    Owner().SetPosition({Owner().Position().x, originalPosition.y + lift});
    if (progress < 1) return;
    movingUp = !movingUp;
    elapsedTime = 0;
}
