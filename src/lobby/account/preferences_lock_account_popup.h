// Tells a banned player the id to quote to customer help. Its only way out is a restart.
#pragma once

#include "ui/windows/ui_element.h"

class Button;
class Label;

class PreferencesLockAccountPopup final : public UIElement {
public:
    std::string path() const override { return "OutGame/Popup/Preferences/PreferencesLockAccountPopup"; }
    void OnOpen() override;
    void OnRefresh() override;
    void Fields(FieldVisitor& field) override;

private:
    Ref<Label> lblUUID;
    Ref<Button> btnGotoCs, btnClose;
};
