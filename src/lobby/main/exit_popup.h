// Asks whether to leave the game when the back key is pressed in the lobby, and offers the maker's other games.
#pragma once

#include "ui/windows/ui_element.h"

class Button;
class Label;
class PromoPopupLayout;

class ExitPopup final : public DismissibleWindow {
public:
    std::string path() const override { return "OutGame/Popup/Common/ExitPopup"; }
    void Init() override;
    void Fields(FieldVisitor& field) override;

private:
    void OnEnable() override;
    void ShowMoreGames();

    Ref<Label> lblTitle, lblDesc, lblYes, lblNo, lblMore;
    Ref<Button> btnYes, btnNo, btnMore;
    bool _promoResolved = false;
    Ref<Object> _promoRoot, _promoBoard;
    Ref<PromoPopupLayout> _promoLayout;
};
