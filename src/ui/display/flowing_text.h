// Labels that move so that a long text can be read in a small place.
#pragma once

#include "engine/widgets/label.h"

// Scrolls its label sideways in a seamless loop when it does not fit. That is decided each time it is enabled.
class FlowingString final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void Setup(std::string_view strName);

    Ref<Label> label;
    Ref<Object> Tr_Contents;  // A row that holds the label.
    float PaddingLR = 0;
    float Speed = 0.1f;

private:
    void OnEnable() override;
    void OnFrame() override;
    Routine checkFlowing();
    void HangContentsAt(float share);

    float movePosX = 0;
    Vec2 currentPosition{};
    Ref<Object> clone;
    bool IsAction = false;
};

// Carries its label round a circle that is seen edge-on, hiding it on the far side.
class Content_Text_Flow final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    Ref<Label> label;
    float alpha = 0;  // The phase, 0 to 1.
    float duration = 0;

private:
    void OnFrame() override;
};
