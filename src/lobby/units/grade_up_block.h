// The widgets that offer a unit's next grade, and what pressing their button does.
// The lobby's status panel and the grade-up window each hold one.
#pragma once

#include "engine/scene/component.h"

class Button;
class Image;
class Label;
struct UserUnitInfo;

class GradeUpBlock final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void Show(const UserUnitInfo& unit);
    // Raises the grade and opens the result window, whose closing redraws every window.
    // `onPiecesGranted` runs when the developer switch hands out pieces in place of a refusal.
    static void GradeUp(int unitIdx, Callback onPiecesGranted);

    Ref<Button> btnGradeUp;

private:
    Ref<Object> imgGradePanel, pnlGradeUpMax;
    Ref<Image> imgGradeBefore, imgGradeAfter, imgGauge_GradeUp;
    Ref<Label> lblPoint_GradeUp, lblPrice_GradeUp;
};
