/*
 * Sends random input to a session and watches where it leads, throwing once too many actions in a
 * row leave the whereabouts unchanged.
 */
#include "drive/monkey.h"

#include <utility>

#include "drive/session.h"
#include "drive/sight.h"
#include "engine/core/error.h"
#include "engine/render/screen.h"

namespace drive {
namespace {

// Out of the way of the fingers that a script may be holding.
constexpr int kMonkeyFinger = 9;
constexpr int kLongestWaitFrames = 20;
constexpr int kMostActionsOnOneScreen = 500;

// Braces evaluate from left to right, so a seed settles which draw becomes x and which y.
Vec2 AnyPoint(Random& random) { return Service<Screen>().Size() * Vec2{random.Value(), random.Value()}; }

Vec2 AnyControl(Random& random) {
    const std::vector<Vec2> points = PressablePoints();
    return points.empty() ? AnyPoint(random) : random.Pick(points);
}

void Drag(Session& session, Random& random) {
    const Vec2 from = AnyControl(random);
    const Vec2 to = AnyPoint(random);
    session.Press(from, kMonkeyFinger);
    // From x 100 to x 200 the finger stops at 120, 160 and 200, so the game sees a path and not
    // one leap.
    for (const float share : {0.2f, 0.6f, 1.0f}) session.Move(Mix(from, to, share), kMonkeyFinger);
    session.Release(kMonkeyFinger);
}

}  // namespace

void PlayAtRandom(Session& session, Random& random, int actions) {
    std::string screen;
    int arrival = 0;
    for (int i = 0; i < actions; ++i) {
        switch (random.Range(0, 12)) {
            case 0: session.HitKey(Key::Escape); break;
            case 1: session.Tap(AnyPoint(random)); break;
            case 2: Drag(session, random); break;
            default: session.Tap(AnyControl(random));
        }
        session.RunFrames(random.Range(0, kLongestWaitFrames));

        if (std::exchange(screen, Whereabouts()) != Whereabouts()) arrival = i;
        // After a change at action 10, action 511 is the first to throw, since 511 - 10 exceeds
        // 500.
        if (i - arrival > kMostActionsOnOneScreen) throw Error("there is no way out of {}", screen);
    }
}

}  // namespace drive
