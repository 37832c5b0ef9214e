/*
 * Plays the deal of one card in steps. Setup works out the start position and the delay, poses the
 * card on the pile and resets both clocks. Once GoAction has set the flag, OnFrame waits out the
 * delay, then blends position, turn and scale along the curve, and at the end calls back and
 * lowers the sorting order. Setup has to come before GoAction.
 */
#include "ui/display/ui_city_card_action.h"

#include "app/time.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(UICityCardAction);

namespace {

constexpr Vec2 kPileMargin{80 + 200, 40};
constexpr float kShiftPerCard = 10;
constexpr float kDelayPerCard = 0.1f;
constexpr int kPileSortingOrder = 50;
constexpr int kDealtSortingOrder = 3;
constexpr float kEdgeOn = 90;

}  // namespace

void UICityCardAction::Fields(FieldVisitor& field) {
    field("rect", rect);
    field("Cavas", Cavas);
    field("curve", curve);
    field("duration", duration);
    field("from_rot", from_rot);
    field("to_rot", to_rot);
    field("to_pos", to_pos);
    field("from_scale", from_scale);
    field("to_scale", to_scale);
    field("Obj_Card_Back", Obj_Card_Back);
}

void UICityCardAction::Setup(Callback actionEnd, int orderIndex) {
    Action_End = std::move(actionEnd);
    const auto order = static_cast<float>(orderIndex);
    const Vec2 canvas = UIManager::Instance().GetCanvas(UI::Root)->Owner().SizeDelta();
    const Object& grandparent = *rect->Parent()->Parent();
    // The start is worked out from the canvas size, so the offsets of two objects above the card
    // are taken off.
    const float holders = grandparent.AnchoredPosition().x + grandparent.Parent()->AnchoredPosition().x;
    from_pos = {canvas.x - kPileMargin.x - holders + kShiftPerCard * order, -canvas.y / 2 + kPileMargin.y};
    delay_duration = kDelayPerCard * order;
    Pose(0);
    Obj_Card_Back->SetActive(true);
    time = delay_time = 0;
    // Card 3 starts 30 units right of card 0, waits 0.3 seconds and sorts at 47 against 50.
    Cavas->sortingOrder = kPileSortingOrder - orderIndex;
}

void UICityCardAction::OnFrame() {
    if (!isTween) return;
    if (delay_time < delay_duration) {
        delay_time += Time::deltaTime();
    } else if (time < duration) {
        time += Time::deltaTime();
        Pose(curve.Evaluate(time / duration));
        // Wraps the angle into one full turn before the test: -300 becomes 60, which is below 90,
        // so the back is hidden.
        const float turn = rect->Turn().y - 360 * std::floor(rect->Turn().y / 360);
        if (turn < kEdgeOn) Obj_Card_Back->SetActive(false);
    } else {
        RunIfSet(Action_End);
        Cavas->sortingOrder = kDealtSortingOrder;
        isTween = false;
    }
}

void UICityCardAction::Pose(float weight) {
    const Vec3 angles = Lerp(from_rot, to_rot, weight);
    rect->SetTurn({angles.x, angles.y});
    rect->SetRotation(angles.z);
    rect->SetAnchoredPosition(Lerp(from_pos, to_pos, weight));
    rect->SetScale(Lerp(from_scale, to_scale, weight));
}
