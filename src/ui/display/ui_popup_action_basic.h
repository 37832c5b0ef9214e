// The usual way for a popup to appear: it prepares a tween on its object that scales it in.
// A `TweenRectScale` that the object already has keeps its duration.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/curve.h"

class UIPopupAction_Basic final : public Component {
public:
    void CreateCurve();

    ::Curve Curve;

private:
    void OnCreate() override;
};
