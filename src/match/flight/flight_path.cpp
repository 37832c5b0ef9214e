/*
 * These functions turn a share of a flight into a position, along a curve, a chain of points or a
 * chain of waltz figures, and Launch hands the ball over to such a path. Launch samples the path
 * ahead of time to fill the trajectory's table of crossings, in game time counted from the call,
 * so it belongs at the very start of the flight.
 */
#include "match/flight/flight_path.h"

#include "app/game_manager.h"
#include "app/time.h"
#include "match/ball/ball.h"
#include "match/ball/trajectory.h"
#include "match/game_template.h"

namespace InGame {

namespace {

constexpr float kFullTurn = 360;
constexpr int kMaxSamples = 300;
constexpr float kSampleSeconds = 0.02f;

// Counts stretches: 1.5 is halfway along the second.
float PlaceAmong(size_t count, float alpha) {
    const auto n = static_cast<float>(count);
    // The upper bound keeps the index inside the list: with 4 entries an alpha of 0.6 gives 2.4,
    // and 0.9 gives 3. The count must be at least 1, or the bounds cross.
    return std::clamp(n * alpha, 0.0f, n - 1);
}

void RecordCrossings(const FlightPath& path, Trajectory& trajectory) {
    for (auto& [height, drop] : trajectory.ballDropList) drop = {};
    // The samples reach 299 * 0.02 = 5.98 seconds ahead, and a crossing may be noted up to one
    // step late.
    for (int sample = 0; sample < kMaxSamples; ++sample) {
        const float seconds = kSampleSeconds * static_cast<float>(sample);
        const Vec2 point = path.At(seconds);
        for (auto& [height, drop] : trajectory.ballDropList) {
            if (drop.x != 0 || point.y > height) continue;
            drop = {point.x, seconds + Time::time()};
            Log::Debug("{} {} {}", height, drop.x, drop.time);
        }
        // The floor ends the search only after this sample has been offered to each height.
        if (point.y <= 0) return;
    }
}

}  // namespace

Vec2 WaltzData::Calc(float alpha) const {
    switch (waltzType) {
        case eWaltzType::LINE: return CalcLinePosition(alpha);
        case eWaltzType::CIRCLE: return CalcCirclePosition(alpha);
        case eWaltzType::Max: break;
    }
    return {};
}

Vec2 WaltzData::CalcCirclePosition(float alpha) const {
    // From an angle of 90, two turns with isACW end at 90 - 720 = -630, and an alpha of 0.5 gives
    // -270.
    const float endAngle = angle + (isACW ? -kFullTurn : kFullTurn) * count;
    const float degrees = Lerp(angle, endAngle, alpha);
    // The centre lies one radius to the right of position, so position is on the circle itself.
    const Vec2 point = position + Vec2{radius, 0} + DirectionOf(degrees) * radius;
    Log::Debug("Waltz: {} {} {} {} ({}, {})", endAngle, degrees, degrees * kDegToRad, alpha, point.x, point.y);
    return point;
}

// Repeated blending gives a cubic curve that starts at point1 and ends at point4, while the two
// between only pull on it.
Vec2 CalcBezier(Vec2 point1, Vec2 point2, Vec2 point3, Vec2 point4, float alpha) {
    const Vec2 middle = Lerp(point2, point3, alpha);
    const Vec2 early = Lerp(Lerp(point1, point2, alpha), middle, alpha);
    const Vec2 late = Lerp(middle, Lerp(point3, point4, alpha), alpha);
    return Lerp(early, late, alpha);
}

Vec2 CalcLinear(std::span<const Vec2> trajectory, float alpha) {
    const float place = PlaceAmong(trajectory.size(), alpha);
    const Vec2 from = trajectory[static_cast<size_t>(place)];
    // On a whole number both indices are the same, so the last point never reads past the end.
    const Vec2 to = trajectory[static_cast<size_t>(std::ceil(place))];
    return Lerp(from, to, place - std::trunc(place));
}

Vec2 CalcWaltz(std::span<const WaltzData> trajectory, float alpha) {
    const float place = PlaceAmong(trajectory.size(), alpha);
    const float share = place - std::trunc(place);
    Log::Debug("Waltz Aplha:{}", share);
    return trajectory[static_cast<size_t>(place)].Calc(share);
}

void FlightEasings::Fields(FieldVisitor& field) {
    field("_line", _line);
    field("_inQuad", _inQuad);
    field("_outQuad", _outQuad);
}

const Curve& FlightEasings::Named(std::string_view ease) const {
    if (ease == "InQuad") return _inQuad;
    if (ease == "OutQuad") return _outQuad;
    if (ease != "Line") Log::Warning("A flight names the unknown ease \"{}\"", ease);
    // An unknown name also ends here, so a flight always gets a curve.
    return _line;
}

void FlightPath::Launch(Ball& ball) const {
    ball.rb->SetVelocity({});
    ball.SetScripted(true);
    RecordCrossings(*this, GameManager::Instance().game()->trajectory());
    ball.dropX = dropX;
    // The landing time comes from the path's stated duration, not from the sampled crossings.
    ball.dropTime = Time::time() + duration;
}

}  // namespace InGame
