// Asks which save to keep when the device's and the cloud's differ, and has either answer confirmed.
// The back key does nothing, so that the player must decide.
#pragma once

#include <string>

#include "ui/windows/ui_element.h"

class Button;
class Label;

class PreferencesSavePopup final : public UIElement {
public:
    std::string path() const override { return "OutGame/Popup/Preferences/PreferencesSavePopup"; }
    void OnOpen() override;
    void OnRefresh() override;
    void Fields(FieldVisitor& field) override;

    // When the cloud's save was made.
    std::string strServerTime;
    Callback onClick_Load;  // take the cloud's
    Callback onClick_Save;  // keep the device's
    Callback onClick_Cancle;

private:
    enum class PopupType { NONE, SAVE, LOAD };

    void ShowStep(PopupType step);
    void Answer(const Callback& action);
    void Cancel();

    PopupType type = PopupType::NONE;
    Ref<Label> lblDesc;
    Ref<Button> btnLoad, btnSave, btnLoad2, btnSave2, btnCancle;
};
