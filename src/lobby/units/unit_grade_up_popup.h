// Celebrates a grade-up with the unit's grade and pieces before and after. The windows below learn of the new grade
// when this one closes.
#pragma once

#include "data/enums/grade.h"
#include "ui/windows/ui_element.h"

class Button;
class Image;
class Label;

struct GradeProgress {
    eGrade grade = eGrade::D;
    int point = 0;     // pieces held
    int maxPoint = 0;  // pieces that the next grade takes
};

class UnitGradeUpPopup final : public UIElement {
public:
    std::string path() const override { return "OutGame/Popup/UnitGradeUpPopup"; }
    void Init() override;
    void OnClose() override;
    void BackkeyAction() override;
    void Fields(FieldVisitor& field) override;

    void SetData(int unitIdx, const GradeProgress& prev, const GradeProgress& now);

private:
    Ref<Button> btnClose;
    Ref<Image> imgFace;
    Ref<Image> imgGaugeOut, imgGradeOut, imgGaugeIn, imgGradeIn;
    Ref<Label> lblGaugeOut, lblGaugeIn;
    Ref<Object> lblGaugeInMAX;
};
