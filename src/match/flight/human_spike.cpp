/*
 * Grades a contact, picks the matching Bezier row and moves the ball along the planned path frame
 * by frame. StartSpike marks the flight as running, installs the collision hooks and starts Fly,
 * whose Launch takes the ball out of physics. The path's end, StopSpike and the hooks' HandOff all
 * return a running flight's ball through ReleaseBall, which also clears `_isRun`.
 */
#include "match/flight/human_spike.h"

#include "app/game_manager.h"
#include "app/time.h"
#include "data/data_manager_qd.h"
#include "match/ball/ball.h"
#include "match/ball/trajectory.h"
#include "match/flight/flight_plans.h"
#include "match/game_template_vs_mode.h"

namespace InGame {

REGISTER_COMPONENT(Human_Spike);

namespace {

Ball& MatchBall() { return GameManager::Instance().game()->ball(); }

}  // namespace

void Human_Spike::Fields(FieldVisitor& field) {
    field("type1", type1);
    field("type2", type2);
    field("type3", type3);
    easings.Fields(field);
}

int Human_Spike::ContactType(bool isLeftTeam, float radius, Vec2 offset) const {
    // With a radius of 0.5 and a contact 0.2 from the centre the quality is 0.6, which is type 2
    // under the default limits. The limits are tested in turn, so they must descend from type1 to
    // type3.
    const float quality = InverseLerp(radius, 0, Length(offset));
    if (quality >= type1) return 1;
    if (quality >= type2) return 2;
    if (quality >= type3) return 3;
    // An offset of exactly 0 in x counts as behind for both teams.
    const bool isTowardsNet = isLeftTeam ? offset.x > 0 : offset.x < 0;
    return isTowardsNet ? 4 : 5;
}

bool Human_Spike::StartSpike(bool isLeftTeam, eBallPhysicsDataKey actionType, float radius, Vec2 offset) {
    if (_isRun) return true;

    const int type = ContactType(isLeftTeam, radius, offset);
    Log::Debug("type{}", type);
    const BezierTrajectoryData* row = DataManagerQD::GetTable<BezierTrajectoryData>().FindIf(
        [&](const BezierTrajectoryData& flight) { return flight.ActionType == actionType && flight.Type == type; });
    if (!row) {
        Log::Warning("No flight of type {} for the hit {}", type, ToInt(actionType));
        return false;
    }

    _isRun = true;
    // The hooks keep a reference to the row, so it must stay in its table for as long as they are
    // installed.
    InstallHandOff(*row, isLeftTeam);
    StartRoutine(Fly(PlanFlight(*row, {MatchBall().rb->Position(), isLeftTeam}, easings)));
    return true;
}

void Human_Spike::StopSpike() {
    if (!_isRun) return;
    // Fly is stopped before the release, or it would go on moving a ball that physics has back.
    StopAllRoutines();
    ReleaseBall();
}

void Human_Spike::ReleaseBall() {
    MatchBall().SetScripted(false);
    _isRun = false;
}

Routine Human_Spike::Fly(FlightPath path) {
    const Ref<Ball> ball = &MatchBall();
    path.Launch(*ball);
    for (float elapsed = 0; elapsed < path.duration;) {
        elapsed += Time::deltaTime();
        const Vec2 point = path.At(elapsed);
        // MoveTo does the moving; the velocity only carries the direction of travel, at length 1.
        // In a frame without elapsed time the point does not advance, and the direction could come
        // out as a zero vector.
        if (Time::deltaTime() > 0) ball->rb->SetVelocity(Normalized(point - ball->rb->Position()));
        ball->rb->MoveTo(point);
        co_await NextFrame();
    }
    ReleaseBall();
}

void Human_Spike::InstallHandOff(const BezierTrajectoryData& row, bool isLeftTeam) {
    GameTemplate_VsMode* game = GameManager::Instance().game_VsMode();
    if (!game) return;
    for (Callback* hook : {&game->onCollisionCourt, &game->onCollisionNet}) {
        *hook = [self = Ref<Human_Spike>(this), &row, isLeftTeam, hook] {
            if (self) self->HandOff(row, isLeftTeam);
            *hook = nullptr;
        };
    }
}

void Human_Spike::HandOff(const BezierTrajectoryData& row, bool isLeftTeam) {
    // Does nothing if the path has already ended, and the rebound still applies. A running flight
    // must be released first, so that the new velocity acts on a ball under physics.
    StopSpike();
    const float side = isLeftTeam ? 1 : -1;
    const Ball& ball = MatchBall();
    ball.rb->SetVelocity({side * row.ReflectOffsetX, row.ReflectOffsetY});
    ball.rb->SetAngularVelocity(side * SharedRandom().Range(row.ReflectTorqueueMin, row.ReflectTorqueueMax));
    GameManager::Instance().game()->trajectory().UpdateDots(ball);
}

}  // namespace InGame
