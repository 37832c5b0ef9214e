// Asks the server to delete the account, once the player has typed the word that the window shows.
#pragma once

#include "ui/windows/ui_element.h"

class Button;
class Label;
class TextInput;

class LeavePopup final : public DismissibleWindow {
public:
    std::string path() const override { return "OutGame/Popup/Common/LeavePopup"; }
    void Init() override;
    void Fields(FieldVisitor& field) override;

private:
    void Confirm();

    Ref<Label> lblDesc, lblDesc2;
    Ref<TextInput> inpLeave;
    Ref<Button> btnYes, btnNo, btnClose;
};
