// The unit card that rosters, ladders, odds and collections share: a face in the frame of its grade, with badges.
// A tap opens the grade-up window. The kit part `unitcard` is its look.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "profile/user_unit_info.h"

class Button;
class Image;
class Label;

class FrameItem final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    // Shows the record's own grade, whatever the player has of that unit. An inactive card is dimmed.
    void SetData(const UserUnitInfo& unit, bool active) { Refresh(unit, active); }
    // The same for a unit that is only being named, at some grade.
    void SetData(int unitIdx, eGrade grade, bool active);
    void Refresh(const UserUnitInfo& unit, bool active);

    // Whether the grade-up window that it opens may act.
    bool isFrameInteract = false;
    Ref<Object> fxUpgradeAble;

private:
    void OnCreate() override;
    void OpenGradeUp() const;

    Ref<Image> imgFrame, imgFace, imgGradeFrame, imgGrade, imgPosition, imgPlate;
    Ref<Label> lblName;
    Ref<Object> imgDisable, pnlBadge;
    Ref<Button> btnThis;
    std::optional<UserUnitInfo> unitInfo;  // only its index and grade
    bool isActive = true;
};
