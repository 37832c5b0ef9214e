/*
 * Works the settings, login, nickname and server test windows by taps and typed text, and reads
 * the outcome from toasts, message boxes, the stored preferences and the requests sent. Where a
 * cloud save and a local save compete, they hold 111 and 222 gold, so the profile's gold tells
 * which one was used. Restarts are part of some tests, because logout and deletion take full
 * effect across them.
 */
#include "data/gstring.h"
#include "drive/sight.h"
#include "engine/io/wall_clock.h"
#include "engine/widgets/input.h"
#include "engine/widgets/text_input.h"
#include "lobby/account/login_popup.h"
#include "lobby/account/nick_name_popup.h"
#include "lobby/developer/server_test_popup.h"
#include "lobby/goods/money_info_popup.h"
#include "lobby/settings/option_popup.h"
#include "online/online_test.h"
#include "ui/popups/common_popup.h"

namespace {

using drive::IsPresent;

class SettingsWindowTest : public OnlineTest {
protected:
    void OpenAccountArea() {
        Windows().Open<OptionPopup>();
        TapAndSettle("btnAccount");
    }
    // The tap gives the field the focus that the text event needs. Text is added to what the field
    // holds: the deletion test types its word in two parts.
    void Type(const char* input, const char* text) {
        TapAndSettle(input);
        Service<Input>().Post(TextEvent{text});
        RunFrames(2);
    }
    // What the message box says; then it is closed.
    std::string TakeMessage() {
        // The box has to finish fading in before its text is read and its button tapped.
        RunSeconds(kFadeSeconds);
        const std::string text = TextOf("CommonPopup/lblDesc");
        TapAndSettle("btnLongYes");
        return text;
    }
};

TEST_F(SettingsWindowTest, SoundControlsAndLanguageAreStored) {
    Windows().Open<OptionPopup>();
    TapAndSettle("btnSound");
    TapAndSettle("tabAI");
    // The settings are loaded afresh for the check, so a change that stayed in the window would
    // not pass.
    EXPECT_FALSE(LocalInfo::Load().isSound());
    EXPECT_EQ(LocalInfo::Load().controll(), LocalInfo::kControllAi);
    // Under AI control the tutorial button gives way to a picture, which is why the test goes back
    // to tabMenual before it taps the button.
    EXPECT_FALSE(IsPresent("btnTutorial"));
    EXPECT_TRUE(IsPresent("imgTutorialOff"));

    TapAndSettle("btnLanguage");
    TapAndSettle("Language5");
    EXPECT_EQ(GString::GameLanguage(), Language::DE);
    PressBack();
    RunSeconds(kFadeSeconds);
    // The window below was drawn in the old language, so its title shows that it is drawn again.
    EXPECT_EQ(TextOf("pnlBasic/lblTitle"), "Einstellungen");

    TapAndSettle("tabMenual");
    TapAndSettle("btnTutorial");
    EXPECT_EQ(Game().PlayInGameType, eInGameType::TUTORIAL);
}

TEST_F(SettingsWindowTest, SaveAndSyncHaveTheirWaits) {
    OpenAccountArea();
    EXPECT_EQ(TextOf("lblUUID"), Network().UUID());
    TapAndSettle("btnDataSync");
    // Nothing has been saved by this test yet, so the sync has nothing to bring back.
    EXPECT_EQ(TakeMessage(), GString::Get("UI_DataSync_Fail"));

    SaveLocally(111, 0);
    TapAndSettle("btnSave");
    EXPECT_EQ(TakeToast(), GString::Get("UI_Save_Complate"));
    // The toast gives whole seconds: with 5.4 set just before the tap it says 5.
    Network().remainMenuSaveCoolTime = 5.4f;
    TapAndSettle("btnSave");
    EXPECT_EQ(TakeToast(), "5 " + GString::Get("UI_WaitNSecond"));

    // The two waits add up. After 23 hours a little under one hour is left, and one hour more lets
    // the sync through, which makes 24 in total.
    SaveLocally(222, 23 * 60 * 60);
    // Empties the list of requests, so that the check below sees just those of the refused sync.
    TakePaths();
    TapAndSettle("btnDataSync");
    EXPECT_THAT(TakeToast(), HasSubstr("00:59:"));
    EXPECT_THAT(TakePaths(), IsEmpty());

    SaveLocally(222, 60 * 60);
    TapAndSettle("btnDataSync");
    EXPECT_EQ(TakeMessage(), GString::Get("UI_DataSync_Success"));
    // The local 222 has been replaced by the 111 that btnSave sent up.
    EXPECT_EQ(Profile().gold, 111);
}

TEST_F(SettingsWindowTest, GiftsAreGrantedOnce) {
    const int gold = Profile().gold;
    // Two separate gifts of 100 gold wait on the server, and one tap has to bring both.
    Server().QueueReward(Network().UUID(), {{"Gold", 100}, {"NormalTicket", 1}});
    Server().QueueReward(Network().UUID(), {{"Gold", 100}});
    OpenAccountArea();
    TapAndSettle("btnUUID");
    ASSERT_TRUE(IsOpen<MoneyInfoPopup>());
    EXPECT_GE(Profile().gold, gold + 200);
    const std::string profile = Profile().Serialize();
    // The grant is stored at once, without a save by the test.
    EXPECT_EQ(Stored().GetString("UserInfo_New"), profile);

    Windows().CloseAll();
    RunSeconds(21, 0.25f);
    Windows().CloseAll();
    OpenAccountArea();
    TapAndSettle("btnUUID");
    EXPECT_EQ(TakeToast(), GString::Get("UI_GetReward_Fail"));
    // The gifts were used up by the first tap. Comparing the whole profile also catches a second
    // grant of the ticket.
    EXPECT_EQ(Profile().Serialize(), profile);
}

TEST_F(SettingsWindowTest, AfterALogoutTheLoginWindowBringsTheCloudSaveBack) {
    SaveInCloud(111, 0);
    SaveLocally(222);
    OpenAccountArea();
    TapAndSettle("btnLogout");
    TapAndSettle("CommonPopup/btnYes");
    ASSERT_TRUE(FollowsRestart());
    EXPECT_FALSE(Network().isLogin);
    // Checked after the restart, so the start itself must not write these keys again.
    for (const char* key : {"UserInfo_New", "NickName", "UUID", "LocalInfo"}) EXPECT_FALSE(Stored().HasKey(key)) << key;

    OpenAccountArea();
    TapAndSettle("btnLogin");
    RunSeconds(kFadeSeconds);
    // The login window closes by itself once the login has succeeded.
    EXPECT_FALSE(IsOpen<LoginPopup>());
    EXPECT_TRUE(IsPresent("btnLogout"));
    EXPECT_EQ(Profile().gold, 111);
}

TEST_F(SettingsWindowTest, ADeletionNeedsItsWordAndCanBeCancelledAtTheNextStart) {
    SaveInCloud(111, 0);
    SaveLocally(222);
    const std::string uuid = Network().UUID();
    OpenAccountArea();
    TapAndSettle("btnLeave");
    // One letter short of the word, so the button must send no request.
    Type("inpLeave", "DELET");
    TakePaths();
    TapAndSettle("LeavePopup/btnYes");
    EXPECT_THAT(TakePaths(), IsEmpty());

    // A fixed clock makes the date in the message predictable: 30 days after 1 January 09:00 is 31
    // January 09:00. The last digit of the seconds is left open below, as a few seconds may pass.
    Service<WallClock>().SetUtcNow(DateTime(2031, 1, 1, 9));
    Type("inpLeave", "E");
    TapAndSettle("LeavePopup/btnYes");
    EXPECT_TRUE(Engine::Get().HasQuit());
    // A save that comes after the deletion, as one may while the app shuts down, must not bring
    // the removed keys back.
    Game().Save();
    for (const char* key : {"UserInfo_New", "AccontID", "NickName", "UUID"}) EXPECT_FALSE(Stored().HasKey(key)) << key;

    Restart();
    EXPECT_THAT(TextOf("CommonPopup/lblDesc"), HasSubstr("\nDeletion : 01/31/2031 09:00:0"));
    TapAndSettle("CommonPopup/btnNo");
    ASSERT_TRUE(FollowsRestart());
    // Cancelling returns the same account, and the gold comes from its cloud save, since the local
    // one is gone.
    EXPECT_EQ(Network().UUID(), uuid);
    EXPECT_EQ(Profile().gold, 111);
}

TEST_F(SettingsWindowTest, TheLoginWindowRunsItsActionOnce) {
    int logins = 0;
    // The second action fails the test if it runs at all. The login needs no tap here: it ends
    // within the second that follows.
    Windows().Open<LoginPopup>()->SetCallback([&] { ++logins; }, [] { FAIL(); });
    RunSeconds(1);
    EXPECT_EQ(logins, 1);
}

TEST_F(SettingsWindowTest, ANicknameChangesFreeOnceAndThenDaily) {
    // Opens the window, enters the name, presses the button and returns the toast, so each check
    // below is one full attempt.
    const auto change = [&](const char* name, const char* button = "btnFree") {
        Windows().Open<NickNamePopup>();
        Type("inpNickName", name);
        TapAndSettle(button);
        return TakeToast();
    };
    // Refused names do not use up the free change: after four refusals btnFree still works for the
    // fifth attempt.
    EXPECT_EQ(change(""), GString::Get("UI_NickName_Fail_Null"));
    EXPECT_EQ(change("a_b"), GString::Get("UI_NickName_Fail_Alphanumeric"));
    EXPECT_EQ(change("Bastard1"), GString::Get("UI_NickName_Fail_Forbidden"));
    // Makes the server itself refuse the name, which passes the local checks. The normal answers
    // must be restored before the same name can succeed.
    AnswerJson("user/nick", R"({"result_code":-2})");
    EXPECT_EQ(change("Ace"), GString::Get("UI_NickName_Fail_Duplication"));
    AnswerNormally();
    EXPECT_EQ(change("Ace"), GString::Get("UI_NickName_Success"));

    // At 22:00 two hours remain until midnight, so a few seconds later the toast counts from
    // 01:59:5x. The day's change is already spent, and the name stays as it was.
    Service<WallClock>().SetLocalNow(Game().Now().Date().AddHours(22));
    EXPECT_THAT(change("Ace2", "btnAds"), HasSubstr("01:59:5"));
    EXPECT_TRUE(IsOpen<NickNamePopup>());
    EXPECT_EQ(Network().NickName(), "Ace");
}

TEST_F(SettingsWindowTest, TheServerTestWindowReportsAndEditsButHidesTheToken) {
    const Ref<ServerTestPopup> window = Windows().Open<ServerTestPopup>();
    // The order matters: Btn_Save succeeds the first time and is refused when it follows directly.
    const std::pair<const char*, const char*> steps[] = {
        {"Btn_LeaderboardSave", "리더보드 저장성공"},
        {"Btn_LeaderboardGet", "리더보드 불러오기 실패0"},
        {"Btn_LeaderboardGet2", "리더보드 불러오기 성공\nPlayer1001 1 us 2000\nPlayer1001 1 us 2000\n"},
        {"Btn_LeaderboardSaveUserData", "리더보드 저장_유저데이터 실패False"},
        {"Btn_Save", "저장 성공"},
        {"Btn_Save", "저장 실패False"},
        {"Btn_NickNameSet", "성공"},
    };
    for (const auto& [button, text] : steps) {
        TapAndSettle(button);
        EXPECT_EQ(TakeMessage(), text) << button;
    }
    RunSeconds(kFadeSeconds);
    // Looks for the first 16 characters, so a token that is shown cut short is found as well.
    EXPECT_THAT(drive::Dump(), testing::Not(HasSubstr(Network().UserToken().substr(0, 16))));

    // The third input below the window. The red part of its label's colour tells the two buttons
    // apart: 1 after Btn_Default, 0 after Btn_Platform.
    const Ref<Label> platform = window->Owner().GetAllInChildren<TextInput>().at(2)->label;
    TapAndSettle("Btn_Default");
    EXPECT_EQ(platform->color.r, 1);
    TapAndSettle("Btn_Platform");
    EXPECT_EQ(platform->color.r, 0);
    EXPECT_EQ(Network().Platform(), "guest");
}

}  // namespace
