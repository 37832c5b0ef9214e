// The full-screen portrait with which a draw presents a new or a rare unit. It stays until it is tapped.
#pragma once

#include "engine/scene/component.h"

class Button;
class Image;
class Label;

class GachaUnitContent final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void SetData(int unitIdx, Callback onTap);
    // Acts as a tap, while there is something to tap.
    void Skip();

private:
    void OnCreate() override;

    Ref<Image> imgPositionBg, imgIllustShadow, imgIllust, imgPosition, imgGrade;
    Ref<Label> lblName;
    Ref<Button> btnTouch;
    Callback action;
};
