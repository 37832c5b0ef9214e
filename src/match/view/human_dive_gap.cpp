#include "match/view/human_dive_gap.h"

#include <algorithm>
#include <array>

#include "app/time.h"
#include "engine/skeleton/skeleton_view.h"
#include "match/player/human.h"
#include "match/player/human_animation.h"

namespace InGame {

REGISTER_COMPONENT(HumanDiveGap);

namespace {

// What leads a dive.
constexpr std::array kLeadingBones{"hand_l", "hand_r", "skull"};

}  // namespace

void HumanDiveGap::Fields(FieldVisitor& field) {
    field.Optional("human", human);
    field("clearance", clearance);
    field("giveWaySpeed", giveWaySpeed);
    field("returnSpeed", returnSpeed);
    field("getUpSeconds", getUpSeconds);
}

void HumanDiveGap::OnStep() {
    if (!human) return;
    const float wanted = WantedGap();
    // Most steps, with nobody diving at the net, leave the picture where it is.
    if (wanted == Gap()) return;
    // Paced both ways, so that the picture never jumps.
    const float speed = wanted > Gap() ? giveWaySpeed : returnSpeed;
    const float stride = speed * Time::fixedDeltaTime();
    const float gap = std::clamp(wanted, Gap() - stride, Gap() + stride);
    Owner().SetLocalPosition({-gap, Owner().LocalPosition().y});
}

// Measured on the pose as it would be drawn without the gap.
float HumanDiveGap::WantedGap() const {
    const ActionParams* dive = human->playingActionDic.Find(eHumanAction::SLIDING);
    const bool isFacingNet = human->isRightDirection == human->isLeftTeam;
    if (!dive || !isFacingNet || !human->animation) return 0;
    const bool isGettingUp = !human->isJumping() && dive->Number(eActionParam::AccelerationX) <= 0 &&
                             dive->Number(eActionParam::Delay) < getUpSeconds;
    if (isGettingUp) return 0;
    SkeletonView& view = *human->animation->anim;
    // Distances from the net into the player's own court.
    const float intoOwnCourt = -human->TowardsNet();
    float nearest = intoOwnCourt * human->Owner().Position().x;
    for (const char* bone : kLeadingBones) {
        if (const std::optional<Vec2> at = view.BonePosition(bone))
            nearest = std::min(nearest, intoOwnCourt * at->x - Gap());
    }
    return std::max(0.0f, clearance - nearest);
}

}  // namespace InGame
