/*
 * Turns canvas points into screen-space input events. Each event is posted and followed by a
 * frame, so a tap's press and release reach the widgets in separate frames.
 */
#include "support/touch_test.h"

#include "engine/render/screen.h"

void TouchTest::Show(const std::string& markup) {
    if (canvas) canvas->Destroy();
    canvas = Build("<object><Canvas/>" + markup + "</object>");
    RunFrames(1);
}

void TouchTest::Tap(Vec2 point) {
    Press(point);
    Release(point);
}

Vec2 TouchTest::Drag(Vec2 from, Vec2 step, int frames) {
    Press(from);
    // The point advances before it is sent, so the returned point is the last one reported.
    for (int frame = 0; frame < frames; ++frame) Move(from += step);
    return from;
}

void TouchTest::Wheel(Vec2 point, float notches) {
    Send(WheelEvent{Service<Screen>().CanvasToScreen(point), {0, notches}});
}

void TouchTest::Touch(FingerEvent::Phase phase, Vec2 point, int finger) {
    Send(FingerEvent{phase, finger, Service<Screen>().CanvasToScreen(point)});
}

void TouchTest::Send(InputEvent event) {
    Service<Input>().Post(std::move(event));
    RunFrames(1);
}
