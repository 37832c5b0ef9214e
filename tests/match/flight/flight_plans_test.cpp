/*
 * Plans flights from table rows and checks where the ball is at given times. Flight fills in the
 * fields that the row types share, a test adds the corners of its own type, and ExpectPassages
 * plans the row for both teams and compares points. The four row types go through the same
 * PlanFlight call and return the same kind of path.
 */
#include "match/flight/flight_plans.h"

#include "support/engine_test.h"

namespace {

using namespace InGame;

class FlightPlansTest : public EngineTest {
protected:
    using Passage = std::pair<float, Vec2>;

    // A flight of one second to x = 12.
    template <class Row>
    static Row Flight() {
        Row row;
        row.Duration = 1;
        row.Ease = "Line";
        row.OffsetX = 2;
        row.OffsetY = 3;
        row.DestinationMin = row.DestinationMax = 12;
        return row;
    }

    // Struck at (-4, 3) by the left team it passes these points at these times, and by the right team their mirror
    // images.
    template <class Row>
    static void ExpectPassages(const Row& row, std::initializer_list<Passage> passages) {
        for (const float side : {1.0f, -1.0f}) {
            const FlightPath path = PlanFlight(row, {{-4 * side, 3}, side > 0}, {});
            // The landing x is taken from the destination even for a circling flight, which stops
            // at its corner.
            EXPECT_EQ(path.dropX, 12 * side);
            for (const auto& [seconds, point] : passages) {
                EXPECT_LT(Distance(path.At(seconds), point * Vec2{side, 1}), 0.001f) << seconds << " s, side " << side;
            }
        }
    }
};

TEST_F(FlightPlansTest, ABezierFlightFollowsItsControlPointsAtThePaceOfItsEase) {
    auto row = Flight<BezierTrajectoryData>();
    row.CornerX = 6;
    row.CornerY = 5;
    // The control points are the start (-4, 3), the start plus the offset (-2, 6), the corner (6,
    // 5) and the landing (12, 0). Halfway along the cubic, x = (-4 - 6 + 18 + 12) / 8 = 2.5 and y
    // = (3 + 18 + 15 + 0) / 8 = 4.5.
    const Vec2 middle{2.5f, 4.5f};
    ExpectPassages(row, {{0, {-4, 3}}, {0.5f, middle}, {1, {12, 0}}, {1.2f, {12, 0}}});
    row.Ease = "InQuad";
    // InQuad has covered t * t of the curve at time t, so the middle comes at the root of 0.5,
    // about 0.71 s. OutQuad is the reverse and gets there at about 0.29 s.
    ExpectPassages(row, {{std::sqrt(0.5f), middle}});
    row.Ease = "OutQuad";
    ExpectPassages(row, {{1 - std::sqrt(0.5f), middle}});
    EXPECT_TRUE(warnings.empty());

    // An unknown ease falls back to an even pace and leaves a warning.
    row.Ease = "Wobble";
    ExpectPassages(row, {{0.5f, middle}});
    EXPECT_FALSE(warnings.empty());
}

TEST_F(FlightPlansTest, ASplineFlightGoesThroughItsPresentCornersOnly) {
    auto row = Flight<SplineTrajectoryData>();
    // This corner counts as absent: the path has to stay below 12, far under its height of 30.
    row.Corners[0] = {0, 30};
    row.Corners[2] = {6, 9};
    ExpectPassages(row, {{0, {-4, 3}}, {1, {12, 0}}});

    const FlightPath path = PlanFlight(row, {{-4, 3}, true}, {});
    float nearest = 100;
    for (int step = 0; step <= 200; ++step) {
        const Vec2 point = path.At(static_cast<float>(step) / 200);
        nearest = std::min(nearest, Distance(point, row.Corners[2]));
        ASSERT_LT(point.y, 12);
    }
    EXPECT_LT(nearest, 0.1f);
}

TEST_F(FlightPlansTest, ALinearFlightHangsAtItsStartAndLandsEarly) {
    auto row = Flight<LinearTrajectoryData>();
    // The stops share the time evenly with a wait at both ends: two stops fall at 1/3 and 2/3 s,
    // three at 1/4, 1/2 and 3/4 s.
    ExpectPassages(row, {{0.33f, {-4, 3}}, {0.5f, {4, 1.5f}}, {0.67f, {12, 0}}});
    row.Corners[4] = {5, 9};
    ExpectPassages(row, {{0.25f, {-4, 3}}, {0.5f, {5, 9}}, {0.75f, {12, 0}}});
}

TEST_F(FlightPlansTest, ACirclingFlightTurnsAtItsCornerAndWaitsThere) {
    auto row = Flight<WaltzTrajectoryData>();
    ExpectPassages(row, {{0, {-4, 3}}, {0.25f, {-1, 3}}, {0.5f, {0, 0}}, {1, {0, 0}}});

    row.Circles[0] = {.Corner = {5, 6}, .CircleRadius = 2, .CircleCount = 1, .IsACW = 1};
    row.Circles[2] = {.Corner = {9, 9}};  // After an absent corner.
    // The circle starts at its corner (5, 6) around the centre (7, 6). A quarter turn takes 0.0625
    // s, so one round is over by 0.75 s and the ball then rests at the corner.
    ExpectPassages(row, {{0.25f, {2, 3}}, {0.5f, {5, 6}}, {0.5625f, {7, 8}}, {0.625f, {9, 6}}, {0.9f, {5, 6}}});
    row.Circles[0].IsACW = 0;
    ExpectPassages(row, {{0.5625f, {7, 4}}});
}

}  // namespace
