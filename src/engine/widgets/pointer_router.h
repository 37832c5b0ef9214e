// Turns the movements of fingers into the presses, clicks and drags of controls.
// Each finger is followed on its own, from the control it pressed to its release.
#pragma once

#include <map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/widgets/control.h"

// The frontmost widget that stops a touch at this screen point, if any.
Widget* WidgetAt(Vec2 screenPoint);

// The control that a press at this screen point would reach, if any. It may not be usable.
Control* ControlAt(Vec2 screenPoint);

class PointerRouter {
public:
    // How far a finger moves, in design pixels, before its press becomes a drag.
    static constexpr float kDragThreshold = 12;

    void Press(int finger, Vec2 position);
    void Move(int finger, Vec2 position);
    void Release(int finger, Vec2 position);
    void Cancel(int finger);
    void Wheel(Vec2 position, Vec2 notches);

    // Reports the moves since the last call as one step for each finger.
    void ReportMoves();

private:
    struct Touch {
        PointerEvent event;
        Vec2 latest{};
        Ref<Control> pressed;
        Ref<Control> dragged;
        std::vector<Ref<Control>> entered;
    };

    static void Step(Touch& touch);
    static void Hover(Touch& touch, const std::vector<Ref<Control>>& under);
    static void BeginDrag(Touch& touch);
    void Lift(int finger, bool mayClick);

    std::map<int, Touch> touches;
};
