// The window of the `CheatManager`: a tab of one-shot actions and a tab of switches. The lobby offers it only while
// the setting "developer.cheat_button" is on.
#pragma once

#include <vector>

#include "ui/windows/ui_element.h"

class Button;
class Toggle;

class CheatPopup final : public UIElement {
public:
    std::string path() const override { return "OutGame/Cheat/CheatPopup"; }
    void Init() override;
    void OnRefresh() override;
    void BackkeyAction() override;
    void Fields(FieldVisitor& field) override;

private:
    void Setup_Actions();
    void Setup_Switches();

    Ref<Button> btnClose;
    Ref<Toggle> tabActive, tabPassive;
    Ref<Object> pnlActive, pnlPassive;  // The first child of each holds its buttons.
    Ref<Object> btnActive_Origin, btnPassive_Origin;
    std::vector<Ref<Button>> btnActiveList, btnPassiveList;
};
