#include "ui/display/flowing_text.h"

#include "app/time.h"
#include "engine/widgets/layout.h"

REGISTER_COMPONENT(FlowingString);
REGISTER_COMPONENT(Content_Text_Flow);

void FlowingString::Fields(FieldVisitor& field) {
    field("label", label);
    field("Tr_Contents", Tr_Contents);
    field("PaddingLR", PaddingLR);
    field("Speed", Speed);
}

void FlowingString::Setup(std::string_view strName) {
    label->SetText(strName);
    if (clone) clone->Get<Label>()->SetText(strName);
}

void FlowingString::OnEnable() {
    IsAction = false;
    StartRoutine(checkFlowing());
}

void FlowingString::OnFrame() {
    if (!IsAction) return;
    currentPosition.x -= Speed * Time::deltaTime();
    Tr_Contents->SetAnchoredPosition(currentPosition);
    if (currentPosition.x <= movePosX) currentPosition = {};
}

Routine FlowingString::checkFlowing() {
    co_await NextFrame();
    const float width = label->Owner().SizeDelta().x;
    IsAction = width > Owner().SizeDelta().x - PaddingLR;
    if (IsAction) {
        movePosX = -(width + Tr_Contents->Get<RowLayout>()->spacing);
        if (!clone) clone = label->Owner().Clone(Tr_Contents);
    }
    if (clone) clone->SetActive(IsAction);
    HangContentsAt(IsAction ? 0 : 0.5f);
}

void FlowingString::HangContentsAt(float share) {
    Tr_Contents->SetAnchors({share, Tr_Contents->AnchorMin().y}, {share, Tr_Contents->AnchorMax().y});
    Tr_Contents->SetPivot({share, Tr_Contents->Pivot().y});
    Tr_Contents->SetAnchoredPosition({});
}

void Content_Text_Flow::Fields(FieldVisitor& field) {
    field("label", label);
    field("alpha", alpha);
    field("duration", duration);
}

void Content_Text_Flow::OnFrame() {
    if (duration <= 0) return;
    alpha += Time::deltaTime() / duration;
    if (alpha > 1) alpha -= 1;
    const float radius = (Owner().Size().x + label->Owner().Size().x) / 2;
    const Vec2 direction = DirectionOf((1 - alpha) * 360);
    label->Owner().SetLocalPosition({radius * (direction.x - direction.y), 0});
    label->SetAlpha(radius * direction.y > 0 ? 0 : 1);
}
