// The settings window. It shows one of three areas at a time: sound, controls and the general buttons; the languages;
// and, for a player who is logged in, the account.
#pragma once

#include <vector>

#include "ui/windows/ui_element.h"

class Button;
class Label;
class Toggle;

class OptionPopup final : public UIElement {
public:
    std::string path() const override { return "OutGame/Popup/OptionPopup"; }
    void Init() override;
    void OnRefresh() override;
    void OnClose() override;
    void BackkeyAction() override;
    void Fields(FieldVisitor& field) override;

private:
    enum class Area { Basic, Language, Account };

    // What stands for one control mode. All but the tab show only while it is the current one.
    struct ControlMode {
        void Fields(FieldVisitor& field);

        Ref<Button> tab;
        Ref<Object> mark, badge, activeImage;
    };

    void BindBasicArea();
    void BindLanguageArea();
    void BindAccountArea();
    void SizeAccountBox();
    void ShowArea(Area area);
    void RefreshBasicArea();

    void ToggleSound();
    void ChooseControlMode(int mode);
    void OpenAccount();
    Routine SaveToServer();

    Area areaIdx = Area::Basic;
    Ref<Object> pnlBasic, pnlLanguage, pnlEtc;

    Ref<Label> lblVersion;
    Ref<Button> btnClose, btnSound;
    Ref<Object> pnlSoundOn, pnlSoundOff;
    std::vector<ControlMode> controlModes;  // by `LocalInfo::controll`
    Ref<Button> btnTutorial;
    Ref<Object> imgTutorialOff;
    Ref<Button> btnMoreGame, btnShare, btnReview, btnLanguage, btnAccount, btnHowToPlay, btnSocial;

    Ref<Button> btnLanguageClose;
    std::vector<Ref<Toggle>> tabLanguageList;  // by `Language`

    Ref<Object> accountBox;
    Ref<Label> lblUUID;
    Ref<Button> btnEtcClose, btnUUID, btnHelp, btnSave, btnDataSync, btnLogout, btnLeave, btnConsent;
};
