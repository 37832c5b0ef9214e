// Changes the nickname. The first change is free; later ones are once a day and come with an advert.
#pragma once

#include "ui/windows/ui_element.h"

class Button;
class TextInput;

class NickNamePopup final : public DismissibleWindow {
public:
    std::string path() const override { return "OutGame/Popup/Common/NickNamePopup"; }
    void Init() override;
    void OnClose() override;
    void Fields(FieldVisitor& field) override;

private:
    void TryChange();

    Ref<TextInput> inpNickName;
    Ref<Button> btnFree, btnAds, btnClose;
};
