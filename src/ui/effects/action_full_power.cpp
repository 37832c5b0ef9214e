/*
 * Gives a gauge's fill its full colour and runs the tween while enabled, and undoes both when
 * disabled.
 */
#include "ui/effects/action_full_power.h"

#include "app/kt_util.h"
#include "engine/widgets/image.h"
#include "ui/tweens/image_tweens.h"

REGISTER_COMPONENT(Action_FullPower);

namespace {

constexpr std::string_view kFullColor = "FF8900";
constexpr std::string_view kNormalColor = "D62F5A";

}  // namespace

void Action_FullPower::Fields(FieldVisitor& field) {
    field("Img_ProgressBar", Img_ProgressBar);
    field("Tween_PingPong", Tween_PingPong);
}

void Action_FullPower::OnEnable() {
    Img_ProgressBar->color = KtUtil::ConvertColor(kFullColor);
    Tween_PingPong->SetEnabled(true);
}

void Action_FullPower::OnDisable() {
    Tween_PingPong->SetEnabled(false);
    // This is a fixed colour, not the one the fill had before. It is set after the tween is
    // stopped.
    Img_ProgressBar->color = KtUtil::ConvertColor(kNormalColor);
}
