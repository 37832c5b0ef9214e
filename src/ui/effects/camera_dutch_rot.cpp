/*
 * Rolls the camera from its present angle to a peak and on to a final angle, in two timed phases,
 * then disables itself.
 */
#include "ui/effects/camera_dutch_rot.h"

#include "app/time.h"
#include "engine/render/camera.h"

REGISTER_COMPONENT(CameraDutchRot);

void CameraDutchRot::Fields(FieldVisitor& field) {
    field("vcam", vcam);
    field("in_duration", in_duration);
    field("Dutch", Dutch);
    field("inCurve", inCurve);
    field("out_duration", out_duration);
    field("outCurve", outCurve);
    field("to", to);
}

void CameraDutchRot::OnEnable() {
    // Starting from the current roll avoids a jump when an earlier tilt was cut short.
    from = vcam->roll;
    in_time = 0;
    out_time = 0;
}

void CameraDutchRot::OnFrame() {
    // A duration of zero skips its phase, so there is no division by zero.
    if (in_time < in_duration) {
        in_time += Time::deltaTime();
        vcam->roll = Lerp(from, Dutch, inCurve.Evaluate(in_time / in_duration));
    } else if (out_time < out_duration) {
        out_time += Time::deltaTime();
        vcam->roll = Lerp(Dutch, to, outCurve.Evaluate(out_time / out_duration));
    } else {
        SetEnabled(false);
    }
}
