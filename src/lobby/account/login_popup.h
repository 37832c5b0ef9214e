// Stands before whatever needs an account. The opener says what follows a login and what follows a refusal; the window
// closes by itself once the player is logged in.
#pragma once

#include "ui/windows/ui_element.h"

class Button;

class LoginPopup final : public UIElement {
public:
    std::string path() const override { return "OutGame/Popup/LoginPopup"; }
    void Init() override;
    void BackkeyAction() override;
    void Fields(FieldVisitor& field) override;

    void SetCallback(Callback onLogin, Callback onClose = {});

    // At most one of them runs, once, after the window has started to close.
    Callback loginAction;
    Callback closeAction;

private:
    void OnFrame() override;
    Routine LogIn();
    void Finish(Callback action);

    Ref<Button> btnClose, btnHelp, btnLogin;
    Ref<Object> google, apple, etc;
    Ref<Object> pnlLoading;
    bool isAwaitLogin = false;
    bool isFinished = false;
};
