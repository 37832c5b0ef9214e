// Dims the game while a full-screen advert shows. A tap closes it, should the advert fail to.
#pragma once

#include "ui/windows/ui_element.h"

class Button;

class DimmedPopup final : public DismissibleWindow {
public:
    std::string path() const override { return "OutGame/Popup/DimmedPopup"; }
    void Init() override;
    void Fields(FieldVisitor& field) override;

private:
    Ref<Button> btnBgDimmed;
};
