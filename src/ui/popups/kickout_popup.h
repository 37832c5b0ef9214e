// Says that the account has logged in elsewhere. It stops the game, and its only way out is to quit.
#pragma once

#include "ui/windows/ui_element.h"

class Button;

class KickoutPopup final : public UIElement {
public:
    std::string path() const override { return "OutGame/Popup/Common/KickoutPopup"; }
    void OnRefresh() override { SetPopup(); }
    void Init() override;
    void Fields(FieldVisitor& field) override;

    void SetPopup();

private:
    Ref<Button> Btn_Yes;
};
