// A developer's window for trying each online operation by hand, and for overwriting the stored account values.
// Its outcome texts are not localised.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "online/leader_board_info.h"
#include "ui/windows/ui_element.h"

class Button;
class Label;
class TextInput;

class ServerTestPopup final : public UIElement {
public:
    std::string path() const override { return "OutGame/Cheat/ServerTestPopup"; }
    void Init() override;
    void OnOpen() override { OnRefresh(); }
    void OnRefresh() override;
    void Fields(FieldVisitor& field) override;

    // Colours each input by whether it still holds the stored value.
    void OnCheckChangeStr();

private:
    struct EditPair {
        Ref<TextInput> input;
        Ref<Button> store;
    };
    enum AccountValue { kUserToken, kAccountID, kPlatform, kNickName, kUUID, kAccountValueCount };

    void Bind(Button& button, std::function<Routine()> operation);
    void Report(const std::string& text, Callback onOk = {});
    void FillDefaults();

    Routine LogIn();
    Routine SetNickName();
    Routine MenuSave();
    Routine Load();
    Routine ReportCode(Future<int> request);
    Routine ReportFlag(Future<bool> request, std::string subject, Callback onOk);
    Routine ReadBoard(bool force);
    Routine ReadPreviousBoard();

    Ref<Button> Btn_Close, Btn_Refresh, Btn_Login, Btn_NickNameSet, Btn_Leave, Btn_LeaveCancle;
    Ref<Button> Btn_Save, Btn_Save2, Btn_MenuSave, Btn_Load, Btn_Reward;
    Ref<Button> Btn_LeaderboardSave, Btn_LeaderboardSaveUserData, Btn_LeaderboardGet, Btn_LeaderboardGet2;
    Ref<Button> Btn_LeaderboardPreGet, Btn_Logout, Btn_Default;
    std::array<EditPair, kAccountValueCount> pairs;
    Ref<Label> Txt_Desc;
    int lbCodeIdx = LeaderBoard::kMiniGame;
};
