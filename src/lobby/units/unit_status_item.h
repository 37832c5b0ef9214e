// A row of the roster: a unit's card, power, stats and pieces, with the button that puts it in the team or, while it
// is not owned, the one that says where to get it.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class Button;
class FrameItem;
class Label;
struct UserUnitInfo;

class UnitStatusItem final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void Setup(int idx);
    // Looked up afresh, because the profile may have been replaced.
    const UserUnitInfo& UnitInfo() const;

private:
    void Setup_Button();
    void Setup_Elements();
    void OnClick_btn_Change();
    void OnClick_btn_Lock();

    Ref<FrameItem> frameItem;
    Ref<Label> lblPower, lblDesc_Profile, lblPiece;
    std::vector<Ref<Label>> lblPoints;  // by `eStatusType`
    Ref<Button> btnLock, btnChange;
    int unitIdx = -1;
};
