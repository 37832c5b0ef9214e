/*
 * Checks the mathematics under the tweens: curves parsed from text, splines through knots, and
 * smoothing that carries a velocity from step to step. The tests call these directly, with no
 * engine fixture or frames.
 */
#include "engine/tween/curve.h"

#include <gtest/gtest.h>

#include "engine/core/value_text.h"
#include "engine/tween/smoothing.h"
#include "engine/tween/spline.h"

TEST(Curve, EvaluatesPresetsAndKeys) {
    // Beyond the keys the end values hold. Where two keys share a time, the later one wins. A
    // key's third and fourth numbers are its slopes on arrival and departure: "0 0 9 1, 4 0 -1 9"
    // uses 1 and -1 over 4 units, giving 4 * (1 + 1) / 8 = 1 at the middle, and ignores both
    // nines.
    const struct {
        const char* text;
        float time, value;
    } cases[] = {
        {"linear", 0.3f, 0.3f},      {"ease-in", 0.3f, 0.09f}, {"ease-out", 0.5f, 0.75f}, {"overshoot", 0.58f, 1.1f},
        {"hump", 0.25f, 0.5f},       {"hump", 2, 0},           {"1 5, 3 7", 0, 5},        {"1 5, 3 7", 9, 7},
        {"0 0 9 1, 4 0 -1 9", 2, 1}, {"0 0, 1 0, 1 4", 1, 4},  {"", 0.4f, 0.4f},
    };
    for (const auto& c : cases) EXPECT_NEAR(Parse<Curve>(c.text).Evaluate(c.time), c.value, 1e-3) << c.text;
}

TEST(Curve, RefusesMalformedText) {
    // In turn: an unknown preset, a time without a value, a value that is no number, times that
    // run backwards, and more than four numbers in a key.
    for (const char* text : {"easeout", "0", "0 0, 1 x", "1 0, 0 1", "0 0 0 0 0"}) {
        EXPECT_THROW(Parse<Curve>(text), Error) << text;
    }
}

TEST(Spline, PassesItsKnotsSmoothlyAtASteadySpeed) {
    // The doubled first knot makes a segment of no length, which must yield neither a standstill
    // nor an undefined direction.
    const std::vector<Vec2> knots{{-4, 3}, {-4, 3}, {-3, 5}, {6, 9}, {12, 0}};
    const Spline spline(knots);
    EXPECT_EQ(spline.Evaluate(-1), knots.front());
    EXPECT_EQ(spline.Evaluate(1), knots.back());

    constexpr int kSamples = 400;
    std::vector<Vec2> points;
    for (int i = 0; i <= kSamples; ++i) points.push_back(spline.Evaluate(static_cast<float>(i) / kSamples));
    const float stride = Distance(points[0], points[1]);
    for (int i = 1; i < kSamples; ++i) {
        EXPECT_NEAR(Distance(points[i], points[i + 1]), stride, stride * 0.05f);
        // A dot product of 0.99 allows a turn of about 8 degrees between neighbouring steps, so a
        // corner at a knot would fail.
        EXPECT_GT(Dot(Normalized(points[i] - points[i - 1]), Normalized(points[i + 1] - points[i])), 0.99f);
    }
    for (const Vec2 knot : knots) {
        EXPECT_TRUE(std::ranges::any_of(points, [&](Vec2 point) { return Distance(point, knot) < stride; }));
    }
    EXPECT_EQ(Spline({{1, 2}}).Evaluate(0.5f), Vec2(1, 2));
}

TEST(Smoothing, ArrivesWithoutSwingingAtAnyFrameRate) {
    const auto afterHalfASecond = [](int frames) {
        float position = 0;
        float velocity = 0;
        for (int i = 0; i < frames; ++i) {
            // SmoothTowards updates velocity through the reference, so the same variable has to be
            // passed on from frame to frame.
            position = SmoothTowards(position, 10.0f, velocity, 0.2f, 0.5f / frames);
            EXPECT_LT(position, 10);
        }
        return position;
    };
    EXPECT_GT(afterHalfASecond(15), 9.5f);
    // The same half second in steps of 1/30 s and of 1/144 s.
    EXPECT_NEAR(afterHalfASecond(15), afterHalfASecond(72), 1e-3);
}
