// A fixture with a screen canvas and fingers. Points are canvas points: design pixels from the centre.
// Each action is a real input event followed by one frame.
#pragma once

#include "engine/widgets/input.h"
#include "support/engine_test.h"

class TouchTest : public EngineTest {
protected:
    // Builds the markup on a new canvas and runs a frame.
    void Show(const std::string& markup);

    Ref<Object> Named(std::string_view name) const { return canvas->FindBelow(name); }
    template <class T>
    Ref<T> Named(std::string_view name) const {
        return Named(name)->Get<T>();
    }

    void Press(Vec2 point, int finger = 0) { Touch(FingerEvent::Phase::Down, point, finger); }
    void Move(Vec2 point, int finger = 0) { Touch(FingerEvent::Phase::Move, point, finger); }
    void Release(Vec2 point, int finger = 0) { Touch(FingerEvent::Phase::Up, point, finger); }
    void Tap(Vec2 point);
    void Tap(std::string_view name) { Tap(Named(name)->WorldRect().Centre()); }
    // Presses and moves in equal steps, leaving the finger down. Answers where it is.
    Vec2 Drag(Vec2 from, Vec2 step, int frames);
    void Wheel(Vec2 point, float notches);
    void Touch(FingerEvent::Phase phase, Vec2 point, int finger = 0);
    void Send(InputEvent event);

    Ref<Object> canvas;
};
