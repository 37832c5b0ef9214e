// Flies a player's jump serve along a Bezier path, chosen by how cleanly the ball was struck.
// Physics gets the ball back at the path's end, at a touch, or with the row's rebound at the court or the net.
#pragma once

#include "data/enums/ball_physics_data_key.h"
#include "engine/scene/component.h"
#include "match/flight/flight_path.h"

struct BezierTrajectoryData;

namespace InGame {

class Human_Spike final : public Component {
public:
    // False when the table has no flight for this contact: nothing was changed, and the caller hits by physics.
    // While a flight runs, another is ignored.
    bool StartSpike(bool isLeftTeam, eBallPhysicsDataKey actionType, float radius, Vec2 offset);
    void StopSpike();
    bool IsRun() const { return _isRun; }

    // 1 (cleanest) to 3; on the rim 4 for a contact on the net's side and 5 for one behind.
    int ContactType(bool isLeftTeam, float radius, Vec2 offset) const;

    void Fields(FieldVisitor& field) override;

    // The least quality of each type: 1 at the collider's centre, 0 on its rim.
    float type1 = 0.95f;
    float type2 = 0.5f;
    float type3 = 0.1f;

private:
    void InstallHandOff(const BezierTrajectoryData& row, bool isLeftTeam);
    void HandOff(const BezierTrajectoryData& row, bool isLeftTeam);
    Routine Fly(FlightPath path);
    void ReleaseBall();

    FlightEasings easings;
    bool _isRun = false;
};

}  // namespace InGame
