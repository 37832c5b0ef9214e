// The shared message box, with a yes and a no button or one wide one. There is only one: a second message replaces the
// first, whose actions then never run. `PopupUtil::ShowMessage` opens and fills it in one step.
#pragma once

#include <string>

#include "ui/windows/ui_element.h"

class Button;
class Label;

NAMED_ENUM(eCommonPopupType, COMMON, CONFIRM, Max);

// The texts are shown as they are; an empty caption gets the usual one.
struct CommonPopupData {
    eCommonPopupType type = eCommonPopupType::CONFIRM;
    // The close button and the back key answer no.
    bool isBackkeyAction = true;
    std::string title;
    std::string message;
    Callback onYes;
    Callback onNo;
    std::string yesCaption;
    std::string noCaption;
};

class CommonPopup final : public UIElement {
public:
    std::string path() const override { return "OutGame/Popup/Common/CommonPopup"; }
    void Init() override;
    void BackkeyAction() override;
    void Fields(FieldVisitor& field) override;

    void SetData(CommonPopupData data);

private:
    void Answer(Callback action);

    Ref<Button> btnClose;
    Ref<Label> lblTitle, lblDesc;
    Ref<Button> btnYes, btnLongYes, btnNo;
    Ref<Label> lblYes, lblLongYes, lblNo;
    bool _isBackkeyAction = true;
    Callback _yesAction, _noAction;
};
