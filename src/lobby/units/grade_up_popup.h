// One unit in full, with the pieces and gold that its next grade takes. Opened from a card that may not act, it only
// shows them.
#pragma once

#include <vector>

#include "ui/windows/ui_element.h"

class Button;
class GradeUpBlock;
class Image;
class Label;

class GradeUpPopup final : public DismissibleWindow {
public:
    static constexpr const char* kPath = "OutGame/MainScene/MainLobbyUI/GradeUpPopup";

    void OnRefresh() override;
    void Fields(FieldVisitor& field) override;

    void Setup(int idx);

    // Set before `Setup`.
    bool isVisualMode = true;

private:
    void OnClick_BtnGradeUp();

    Ref<Image> imgIllust, imgFace;
    Ref<Label> lblName, lblGold, lblGem;
    Ref<Button> btnClose, btnGold, btnGem;
    Ref<GradeUpBlock> gradeUp;
    std::vector<Ref<Object>> positionMarks;
    std::vector<Ref<Object>> interactObjs, visualObjs;
    int unitIdx = -1;
};
