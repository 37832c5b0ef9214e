// Asks whether to leave the game when the back key is pressed in the lobby, and offers the maker's other games.
#pragma once

#include "ui/windows/ui_element.h"

class Button;
class Label;

class ExitPopup final : public DismissibleWindow {
public:
    std::string path() const override { return "OutGame/Popup/Common/ExitPopup"; }
    void Init() override;
    void Fields(FieldVisitor& field) override;

private:
    void ShowMoreGames();

    Ref<Label> lblTitle, lblDesc, lblYes, lblNo, lblMore;
    Ref<Button> btnYes, btnNo, btnMore;
};
