// The shapes that scripted flights follow, and what every such flight does at its start.
// A flight is planned in full from its table row, so the AI learns where the ball will come down before it leaves.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "engine/core/math.h"
#include "engine/tween/curve.h"

class FieldVisitor;

namespace InGame {

class Ball;

// One stretch of a circling path: a line, or full turns that begin and end at `position`.
struct WaltzData {
    enum class eWaltzType { LINE, CIRCLE, Max };

    WaltzData(Vec2 start, Vec2 dest) : waltzType(eWaltzType::LINE), start(start), dest(dest) {}
    WaltzData(Vec2 position, float angle, float radius, float count, bool isACW)
        : waltzType(eWaltzType::CIRCLE), position(position), angle(angle), radius(radius), count(count), isACW(isACW) {}

    Vec2 Calc(float alpha) const;
    Vec2 CalcLinePosition(float alpha) const { return Lerp(start, dest, alpha); }
    Vec2 CalcCirclePosition(float alpha) const;

    eWaltzType waltzType = eWaltzType::Max;
    Vec2 start{};
    Vec2 dest{};
    Vec2 position{};
    float angle = 0;
    float radius = 0;
    float count = 0;
    bool isACW = false;  // The angle decreases.
};

Vec2 CalcBezier(Vec2 point1, Vec2 point2, Vec2 point3, Vec2 point4, float alpha);
// Each of n points, or of n stretches, gets 1/n of the progress; during the last share the ball stands still.
Vec2 CalcLinear(std::span<const Vec2> trajectory, float alpha);
Vec2 CalcWaltz(std::span<const WaltzData> trajectory, float alpha);

// The progress curves that a row's `Ease` can name.
struct FlightEasings {
    void Fields(FieldVisitor& field);
    // An unknown name is logged and flown as "Line".
    const Curve& Named(std::string_view ease) const;

    Curve _line = Curve::Linear();
    Curve _inQuad = Curve::EaseIn();
    Curve _outQuad = Curve::EaseOut();
};

struct FlightPath {
    Vec2 At(float seconds) const { return shape(curve.Evaluate(duration > 0 ? seconds / duration : 1)); }
    // Takes the ball out of physics, and announces the landing and the crossing of every registered height.
    void Launch(Ball& ball) const;

    std::function<Vec2(float progress)> shape;  // In the world.
    Curve curve;
    float duration = 0;
    float dropX = 0;
};

}  // namespace InGame
