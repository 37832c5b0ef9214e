/*
 * Puts the NetworkManager's requests on buttons, so that each can be tried by hand and its outcome
 * read. Bind makes a click start a coroutine, which waits for its request and mostly ends in
 * Report, a notice followed by a refresh of this window. The account values are edited in text
 * fields instead: kStoredValues ties each field to its getter and setter, and the text color tells
 * an edit from what is stored.
 */
#include "lobby/developer/server_test_popup.h"

#include <fmt/core.h>

#include "app/game_manager.h"
#include "engine/core/text_format.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text_input.h"
#include "lobby/settings/data_sync.h"
#include "online/network_manager.h"
#include "profile/user_info.h"
#include "standins/device_id.h"
#include "ui/popups/popup_util.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(ServerTestPopup);

namespace {

constexpr Color kEdited{1, 0, 0, 1};
constexpr Color kStored{0, 0, 0, 1};
constexpr int kTestScore = 2000;
constexpr int kRanksRead = 100;
constexpr int kPreviousRanksRead = 50;

// Joins the widget names of one account value to the methods that read and write it, so that
// binding, storing and comparing can loop over the values. A row's position must match its index
// in `pairs`.
struct StoredValue {
    const char* inputName;
    const char* buttonName;
    std::string (NetworkManager::*read)() const;
    void (NetworkManager::*write)(const std::string&);
};

// In the order of `AccountValue`.
constexpr StoredValue kStoredValues[] = {
    {"Inp_UserToken", "Btn_UserToken", &NetworkManager::UserToken, &NetworkManager::SetUserToken},
    {"Inp_AccountID", "Btn_Account", &NetworkManager::AccountID, &NetworkManager::SetAccountID},
    {"Inp_Platform", "Btn_Platform", &NetworkManager::Platform, &NetworkManager::SetPlatform},
    {"Inp_NickName", "Btn_NickName", &NetworkManager::NickName, &NetworkManager::StoreNickName},
    {"Inp_UUID", "Btn_UUID", &NetworkManager::UUID, &NetworkManager::SetUUID},
};

NetworkManager& Network() { return NetworkManager::Instance(); }
std::string Stored(int value) { return (Network().*kStoredValues[value].read)(); }
void RefreshAll() { UIManager::Instance().Refresh(); }

std::string EntryLine(const LeaderBoardUserInfo& entry) {
    return fmt::format("{} {} {} {}", entry.nick, entry.rank, entry.nation, entry.score);
}

// The own entry, when asked for, comes first, and it can appear again among the listed ones.
std::string BoardLines(const LeaderBoardInfo& board, bool withOwnEntry) {
    std::string lines = withOwnEntry ? EntryLine(*board.myUserInfo) + "\n" : "";
    for (const LeaderBoardEntry& entry : board.userInfoList) lines += EntryLine(*entry) + "\n";
    return lines;
}

// Only 1 is a success. Zero and negative codes are printed as failures with their number.
std::string CodeText(int code) { return code == 1 ? "성공" : fmt::format("실패 : {}", code); }

// Picks out the failures that have their own wording; what remains, the success code 1 included,
// goes to CodeText.
std::string NickNameText(int code) {
    if (code == 0) return "로그인 안됨 or 닉네임 공란";
    if (code == NickNameResult::kTaken) return fmt::format("실패(닉네임중복) : {}", code);
    if (code == NickNameResult::kForbidden) return fmt::format("실패(금칙어) : {}", code);
    return CodeText(code);
}

}  // namespace

void ServerTestPopup::Fields(FieldVisitor& field) {
    field("Btn_Close", Btn_Close);
    field("Btn_Refresh", Btn_Refresh);
    field("Btn_Login", Btn_Login);
    field("Btn_NickNameSet", Btn_NickNameSet);
    field("Btn_Leave", Btn_Leave);
    field("Btn_LeaveCancle", Btn_LeaveCancle);
    field("Btn_Save", Btn_Save);
    field("Btn_Save2", Btn_Save2);
    field("Btn_MenuSave", Btn_MenuSave);
    field("Btn_Load", Btn_Load);
    field("Btn_Reward", Btn_Reward);
    field("Btn_LeaderboardSave", Btn_LeaderboardSave);
    field("Btn_LeaderboardSaveUserData", Btn_LeaderboardSaveUserData);
    field("Btn_LeaderboardGet", Btn_LeaderboardGet);
    field("Btn_LeaderboardGet2", Btn_LeaderboardGet2);
    field("Btn_LeaderboardPreGet", Btn_LeaderboardPreGet);
    field("Btn_Logout", Btn_Logout);
    field("Btn_Default", Btn_Default);
    for (int value = 0; value < kAccountValueCount; ++value) {
        field(kStoredValues[value].inputName, pairs[value].input);
        field(kStoredValues[value].buttonName, pairs[value].store);
    }
    field("Txt_Desc", Txt_Desc);
}

void ServerTestPopup::Init() {
    Btn_Close->onClick.Add(this, [this] { Close(); });
    Btn_Refresh->onClick.Add(this, &ServerTestPopup::OnRefresh);
    Btn_Logout->onClick.Add(this, [] { Network().Logout(); });
    Btn_Default->onClick.Add(this, &ServerTestPopup::FillDefaults);

    Bind(*Btn_Login, [this] { return LogIn(); });
    Bind(*Btn_NickNameSet, [this] { return SetNickName(); });
    // The request is sent when the click runs this lambda, before ReportCode starts, and
    // ReportCode only waits for the answer. Written without the lambda, it would go out while the
    // window is being set up.
    Bind(*Btn_Leave, [this] { return ReportCode(Network().RequestLeave()); });
    Bind(*Btn_LeaveCancle, [this] { return ReportCode(Network().RequestCancleLeave()); });
    Bind(*Btn_Save, [this] { return ReportFlag(Network().SaveUserInfoToServer(false), "저장 ", {}); });
    Bind(*Btn_Save2, [this] { return ReportFlag(Network().SaveUserInfoToServer(true), "저장 ", {}); });
    Bind(*Btn_MenuSave, [this] { return MenuSave(); });
    Bind(*Btn_Load, [this] { return Load(); });
    Bind(*Btn_Reward, [this] { return ReportFlag(Network().LoadRewardInfoFromServer(), "보상받기 ", RefreshAll); });
    Bind(*Btn_LeaderboardSave,
         [this] { return ReportFlag(Network().Leaderboard_Save(lbCodeIdx, kTestScore), "리더보드 저장", RefreshAll); });
    Bind(*Btn_LeaderboardSaveUserData, [this] {
        return ReportFlag(Network().Leaderboard_Save_UserData(lbCodeIdx, ""), "리더보드 저장_유저데이터 ", RefreshAll);
    });
    Bind(*Btn_LeaderboardGet, [this] { return ReadBoard(false); });
    Bind(*Btn_LeaderboardGet2, [this] { return ReadBoard(true); });
    Bind(*Btn_LeaderboardPreGet, [this] { return ReadPreviousBoard(); });

    for (int value = 0; value < kAccountValueCount; ++value) {
        pairs[value].input->onEndEdit.Add(this, [this](const std::string&) { OnCheckChangeStr(); });
        // Takes `value` by copy, since the loop variable is gone by the time of a click. Only this
        // field is stored; edits in the others stay pending.
        pairs[value].store->onClick.Add(this, [this, value] {
            (Network().*kStoredValues[value].write)(pairs[value].input->Text());
            OnCheckChangeStr();
        });
    }
}

// Each click calls the operation anew, and nothing here holds back a second click, so runs can
// overlap. The lambdas passed in are not coroutines themselves; they call member functions that
// are, so a waiting run needs the window but not the lambda's captures.
void ServerTestPopup::Bind(Button& button, std::function<Routine()> operation) {
    button.onClick.Add(this, [this, operation] { StartRoutine(operation()); });
}

void ServerTestPopup::OnRefresh() {
    const NetworkManager& network = Network();
    // These need a login. Buttons outside the list, such as Btn_Login and Btn_LeaveCancle, are
    // left as they are.
    for (Button* button : {Btn_NickNameSet, Btn_Leave, Btn_Save, Btn_Save2, Btn_MenuSave, Btn_Load, Btn_Reward,
                           Btn_LeaderboardSave, Btn_LeaderboardGet, Btn_LeaderboardGet2, Btn_LeaderboardPreGet}) {
        button->Owner().SetActive(network.isLogin);
    }
    Txt_Desc->SetText(fmt::format("isLogin : {}\nDate : {}\nRemainSaveCoolTime : {}\nLeaderInfo : {}",
                                  network.isLogin ? "True" : "False", GameManager::Instance().userInfo().lastSaveTime,
                                  FormatNumber(network.remainAutoSaveCoolTime),
                                  EntryLine(*network.leaderBoardInfoList[lbCodeIdx].myUserInfo)));
    // Puts the stored values back into the fields, which drops any edit not yet stored. Report
    // comes through here too, so a finished request also resets the fields.
    for (int value = 0; value < kAccountValueCount; ++value) pairs[value].input->SetText(Stored(value));
    OnCheckChangeStr();
}

void ServerTestPopup::OnCheckChangeStr() {
    for (int value = 0; value < kAccountValueCount; ++value) {
        TextInput& input = *pairs[value].input;
        // Compares with the stored text each time, so typing the old value back clears the mark
        // without storing.
        input.label->color = input.Text() == Stored(value) ? kStored : kEdited;
    }
}

// Only fills the two fields. They show as edited where they differ from the stored values, and
// take effect once their own store buttons are pressed.
void ServerTestPopup::FillDefaults() {
    pairs[kAccountID].input->SetText(DeviceId());
    pairs[kPlatform].input->SetText("guest");
    OnCheckChangeStr();
}

// `onOk` may be left empty, as SetNickName and ReportCode do. The refresh does not wait for the
// notice to be answered.
void ServerTestPopup::Report(const std::string& text, Callback onOk) {
    PopupUtil::Notify(text, std::move(onOk));
    OnRefresh();
}

// Gives no notice of its own; the result is to be read from the isLogin line and the buttons that
// appear after the refresh.
Routine ServerTestPopup::LogIn() {
    co_await Network().Login();
    RefreshAll();
}

Routine ServerTestPopup::SetNickName() {
    // The name is taken from the field before the wait, so typing during the request does not
    // change what is sent.
    const int code = co_await Network().SetNickName(pairs[kNickName].input->Text());
    Report(NickNameText(code));
}

Routine ServerTestPopup::MenuSave() {
    co_await Network().MenuSaveUserInfoToServer();
    OnRefresh();
}

Routine ServerTestPopup::Load() {
    const std::optional<std::string> downloaded = co_await Network().LoadUserInfoFromServer();
    // Only whether a download arrived is passed on; the text itself is not used here.
    ReportDataSync(downloaded.has_value());
}

Routine ServerTestPopup::ReportCode(Future<int> request) {
    const int code = co_await request;
    Report(CodeText(code));
}

// The text and callback are taken by value because the coroutine outlives the click that started
// it. References to the caller's temporaries would dangle after the wait.
Routine ServerTestPopup::ReportFlag(Future<bool> request, std::string subject, Callback onOk) {
    const bool succeeded = co_await request;
    Report(subject + (succeeded ? "성공" : "실패False"), onOk);
}

Routine ServerTestPopup::ReadBoard(bool force) {
    const int code = co_await Network().Leaderboard_Range(lbCodeIdx, 1, kRanksRead, force, true);
    // Any code above 0 is a success here, while CodeText accepts only 1: a 3 lists the board here
    // but would read as a failure there. `force` also decides whether the own entry is printed, so
    // the plain read shows the list alone.
    Report(code > 0 ? "리더보드 불러오기 성공\n" + BoardLines(Network().leaderBoardInfoList[lbCodeIdx], force)
                    : fmt::format("리더보드 불러오기 실패{}", code),
           RefreshAll);
}

Routine ServerTestPopup::ReadPreviousBoard() {
    const int code = co_await Network().Leaderboard_PreRange(lbCodeIdx, 1, kPreviousRanksRead, false);
    // Reads the separate list of last season's boards, and prints the own entry on every success.
    Report(code > 0 ? "이전리더보드 불러오기 성공\n" + BoardLines(Network().leaderBoardInfoPreList[lbCodeIdx], true)
                    : fmt::format("이전 리더보드 불러오기 실패{}", code),
           RefreshAll);
}
