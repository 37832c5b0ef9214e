// The title's version label and its start button, which appears after a second and begins the automatic tutorial.
#pragma once

#include "ui/windows/ui_element.h"

class Button;
class Label;

class TitleMenu final : public UIElement {
public:
    std::string path() const override { return "OutGame/TitleScene/TitleMenu"; }
    void Init() override;
    void OnOpen() override { SetWindow(); }
    void Fields(FieldVisitor& field) override;

private:
    void SetWindow();
    void Invoke_BtnActivate() { ShowButton(true); }
    void ShowButton(bool isShown);
    void OnClick_Btn_OK();

    Ref<Label> lblVersion;
    Ref<Button> Btn_OK;
};
