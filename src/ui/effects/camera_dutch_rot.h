// Tilts the camera quickly and lets it settle again, once for each enable.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/curve.h"

class Camera;

class CameraDutchRot final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    Ref<Camera> vcam;
    float in_duration = 0.1f;
    float Dutch = 20;  // Degrees at the peak.
    Curve inCurve;
    float out_duration = 0.6f;
    Curve outCurve;
    float to = 0;

private:
    void OnEnable() override;
    void OnFrame() override;

    float in_time = 0;
    float out_time = 0;
    float from = 0;
};
