// One of the three athletes on the lobby's podium, with the plate under its feet.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

class Button;
class Costume;
class Image;
class Label;
struct UserUnitInfo;

class MemberView final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void Show(UserUnitInfo& unit, int power, bool canGradeUp);
    // While one member is selected, the others are dimmed.
    void ShowSelection(bool isSelected, bool isDimmed);
    // Answers a tap with one of its motions.
    void PlayMotion();

    Ref<Button> button;
    Ref<Costume> model;

private:
    Ref<Object> imgSelect, imgLock, pnlFxUpgrade;
    Ref<Image> imgGrade, imgPosition, imgFace, imgFaceBg;
    Ref<Label> lblPoint, lblName;
    Color dimTint;
};
