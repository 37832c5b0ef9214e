// Lists every ability that a position can roll with its odds, and the odds of each grade.
#pragma once

#include <string>
#include <vector>

#include "data/enums/position_type.h"
#include "lobby/odds/odds_table.h"
#include "ui/list/scroll_item.h"
#include "ui/windows/ui_element.h"

class Button;
class Label;
class ScrollArea;
class Toggle;
struct UnitAbilityData;

class AbilityRatePopup final : public DismissibleWindow {
public:
    std::string path() const override { return "OutGame/Popup/AbilityRatePopup/AbilityRatePopup"; }
    void Init() override;
    void OnRefresh() override;
    void Fields(FieldVisitor& field) override;

    // Replaces the rows and the odds and redraws, unless the position is already the current one.
    void SetData(ePositionType position);
    // Refers to the window's own list, whose content changes with the next new position.
    const std::vector<const UnitAbilityData*>& GetAbilityDataList() const { return abilityDataList; }
    const OddsTable& Odds() const { return odds; }

private:
    std::vector<Ref<Toggle>> tabs;  // by `ePositionType`
    Ref<Button> btnClose;
    Ref<ScrollArea> scrollArea;
    Ref<Object> pnlGradeRate;
    // `Max` stands for no position yet, so the first real one is not taken for a repeat.
    ePositionType positionType = ePositionType::Max;
    // The window does not own these rows; they have to outlive their stay in the list.
    std::vector<const UnitAbilityData*> abilityDataList;
    // Filled from `abilityDataList` in the same order, so one index fits both.
    OddsTable odds;
};

class AbilityRateItem final : public ScrollItem {
public:
    void SetData(int index, const Options& optionList) override;
    void Fields(FieldVisitor& field) override;

private:
    std::vector<Ref<Object>> imgGrades;  // D to S
    Ref<Label> lblName, lblRate;
};
