/*
 * Plays start-ups and logins against the test server and looks at the requests sent, the windows
 * shown and the save that survives. A test sets up stored data, the cloud's save or the server's
 * answers, then restarts; the paths taken afterwards belong to that start alone. The player's
 * choices are taps, and where one of them resets the game, FollowsRestart has to run the new start
 * before its outcome is checked. The OnlineTest cases at the end cover the format of requests, the
 * sign-in and the cancelling of an account's deletion.
 */
#include "data/gstring.h"
#include "engine/core/files.h"
#include "engine/io/device.h"
#include "engine/io/wall_clock.h"
#include "lobby/account/preferences_lock_account_popup.h"
#include "lobby/account/preferences_save_popup.h"
#include "online/online_test.h"
#include "online/protocol/security_manager.h"
#include "online/protocol/server_api.h"
#include "ui/popups/common_popup.h"
#include "ui/popups/kickout_popup.h"

namespace {

class LoginTest : public BothDoorsTest {
protected:
    // A sign-up that meets a cloud save of 111 gold with a local one of 222.
    void OpenSaveChoice() {
        // The cloud's save goes in first, while the real token is still set. With the sign-up
        // marker instead of a token, the start signs in afresh and finds two saves.
        SaveInCloud(111, 500);
        SaveLocally(222);
        Network().SetUserToken(NetworkManager::kAutoLogin);
        Restart();
        ASSERT_TRUE(IsOpen<PreferencesSavePopup>());
        // The marker stays until the player has answered, so no token is kept for a login that is
        // still undecided.
        EXPECT_EQ(Network().UserToken(), "AutoLogin");
    }
};
THROUGH_BOTH_DOORS(LoginTest);

TEST_P(LoginTest, ANewPlayerSignsUpAndLaterLogsInByToken) {
    EXPECT_TRUE(Network().isLogin);
    EXPECT_EQ(Network().NickName(), "Player1001");
    EXPECT_EQ(Network().pvp_aos_targetversion, "1.0.0");
    const std::string token = Network().UserToken(), uuid = Network().UUID();

    Server().SetMinimumVersion("2.1.0");
    Restart();
    // With a token the ts and user/v2/info of a sign-up are left out.
    EXPECT_THAT(TakePaths(), ElementsAre("user/v2/auth", "game/get", "game/data"));
    EXPECT_EQ(Network().UserToken(), token);
    EXPECT_EQ(Network().UUID(), uuid);
    EXPECT_EQ(Network().pvp_aos_targetversion, "2.1.0");
}

TEST_P(LoginTest, ATokenLoginKeepsTheLaterSaveWithoutAsking) {
    // As texts, December's date would be the later one.
    Service<WallClock>().SetLocalNow(DateTime(2030, 12, 31, 23, 59, 0));
    SaveLocally(222);
    // 500 seconds on, the date is 01/01/2031, which as text sorts before 12/31/2030; the
    // comparison must be made on times.
    SaveInCloud(111, 500);
    Restart();
    EXPECT_EQ(Profile().gold, 111);

    // 1000 seconds put the device ahead of the cloud's 500, so this time the local save wins and
    // is uploaded.
    SaveLocally(333, 1000);
    Restart();
    EXPECT_EQ(Profile().gold, 333);
    EXPECT_EQ(GoldInCloud(), 333);

    Restart();
    EXPECT_THAT(TakePaths(), ElementsAre("user/v2/auth", "game/get", "game/data"));
}

TEST_P(LoginTest, ACloudSaveThatNoPlayReachesIsRefusedAndAReplacedProfileKept) {
    SaveLocally(222);
    const std::string device = Profile().Serialize();
    // One save is dated beyond any play, the other has an ordinary date 500 seconds ahead but a
    // negative gold. Both are later than the device's and would win by date alone.
    const std::pair<const char*, int> unreachable[] = {{"12/31/9999 23:59:59", 111}, {"", -2147483648}};
    for (const auto& [saveTime, gold] : unreachable) {
        UserInfo cloud;
        cloud.gold = gold;
        cloud.SetLastSaveTime(*saveTime ? saveTime : Game().Now().AddSeconds(500).ToString());
        ASSERT_TRUE(Await(Network().StartTask(ServerApi::SaveUserInfoToServer(cloud.Serialize()))));
        Restart();
        EXPECT_EQ(Profile().gold, 222) << saveTime << gold;
    }
    // A refused save replaces nothing, so no copy is put aside. The 111 below does replace the
    // device's profile, which is then kept word for word.
    EXPECT_FALSE(Stored().HasKey("UserInfo_New_Replaced1"));

    SaveInCloud(111, 500);
    Restart();
    EXPECT_EQ(Profile().gold, 111);
    EXPECT_EQ(Stored().GetString("UserInfo_New_Replaced1"), device);
}

TEST_P(LoginTest, TheSaveChoiceCanTakeTheCloudsSave) {
    OpenSaveChoice();
    TapAndSettle("btnCancle");
    ASSERT_TRUE(FollowsRestart());
    // btnSave only leads to a confirmation, which btnCancle takes back; btnLoad and btnLoad2 then
    // choose and confirm.
    for (const char* button : {"btnSave", "btnCancle", "btnLoad", "btnLoad2"}) TapAndSettle(button);
    ASSERT_TRUE(FollowsRestart());
    EXPECT_TRUE(Network().isLogin);
    EXPECT_FALSE(IsOpen<PreferencesSavePopup>());
    EXPECT_EQ(Profile().gold, 111);
}

TEST_P(LoginTest, TheSaveChoiceCanKeepTheDevicesSave) {
    OpenSaveChoice();
    // Neither the back key nor the loss of the window with its scene answers it.
    PressBack();
    Windows().GetOpened<PreferencesSavePopup>()->Owner().Destroy();
    for (const char* button : {"btnSave", "btnSave2"}) TapAndSettle(button);
    EXPECT_FALSE(FollowsRestart());
    EXPECT_EQ(Profile().gold, 222);
    EXPECT_EQ(GoldInCloud(), 222);
    EXPECT_EQ(Network().pvp_aos_targetversion, "1.0.0");
}

TEST_P(LoginTest, AProfileThatCannotBeReadAndNeverSavedSinceTakesTheCloudSaveBack) {
    SaveInCloud(111, 500);
    Stored().SetString("UserInfo_New", R"({"gold":)");
    Restart();
    // Whether the notice came first depends on how soon the login answers; no question follows it either way.
    EXPECT_EQ(Profile().gold, 111);
    EXPECT_FALSE(IsOpen<PreferencesSavePopup>());
    EXPECT_FALSE(Stored().HasKey("UserInfo_New_StartedOver"));
}

TEST_P(LoginTest, AProfileThatCannotBeReadIsToldOfOnceAndTheCloudSaveOfferedOverLaterPlay) {
    SaveInCloud(111, 500);
    Stored().SetString("UserInfo_New", R"({"gold":)");
    // Without the cloud's save the login cannot mend the profile, so the notice is certain to
    // show.
    Answer("game/get", {.status = 500});
    Restart();
    ASSERT_TRUE(IsOpen<CommonPopup>());
    EXPECT_EQ(TextOf("CommonPopup/lblDesc"), GString::Get("UI_SaveUnreadable"));
    TapAndSettle("btnLongYes");
    EXPECT_FALSE(IsOpen<PreferencesSavePopup>());

    // The fresh profile played on and is now the later copy: the player is asked rather than losing the old one.
    SaveLocally(222, 1000);
    AnswerNormally();
    Restart();
    EXPECT_FALSE(IsOpen<CommonPopup>()) << "told once";
    ASSERT_TRUE(IsOpen<PreferencesSavePopup>());
    for (const char* button : {"btnLoad", "btnLoad2"}) TapAndSettle(button);
    ASSERT_TRUE(FollowsRestart());
    EXPECT_EQ(Profile().gold, 111);
    EXPECT_FALSE(IsOpen<PreferencesSavePopup>());
    EXPECT_FALSE(Stored().HasKey("UserInfo_New_StartedOver"));
}

TEST_P(LoginTest, KeepingTheDevicesProfileOverTheCloudsEndsTheStartOverAfterBothCopiesWereDamaged) {
    const TemporaryFolder saves, elsewhere;
    // As a new run of the game finds them, after what happened to the files in between.
    const auto reopen = [&](const Callback& meanwhile) {
        // Flush puts everything on disk first. Turning to another folder and back makes the store
        // read its files again, so changes made by meanwhile are seen.
        ASSERT_TRUE(Stored().Flush());
        Stored().KeepIn(elsewhere.Path());
        meanwhile();
        Stored().KeepIn(saves.Path());
    };
    Stored().KeepIn(saves.Path());
    Restart();
    SaveInCloud(111, 500);
    SaveLocally(222);
    reopen([&] {
        // Both files have to be damaged, as the spare could otherwise stand in for the first.
        for (const char* name : {"preferences.json", "preferences.json.spare"}) {
            std::string text = ReadFile(saves / name);
            const size_t gold = text.find("222");
            ASSERT_NE(gold, std::string::npos) << name;
            // Flipping the lowest bit turns the character 2 into 3, so 222 reads 322. The text is
            // still valid JSON, and the damage shows only because the store checks more than the
            // syntax.
            text[gold] ^= 1;
            WriteFile(saves / name, text);
        }
    });
    Answer("game/get", {.status = 500});
    Restart();
    ASSERT_TRUE(IsOpen<CommonPopup>());
    EXPECT_EQ(TextOf("CommonPopup/lblDesc"), GString::Get("UI_SaveUnreadable"));
    TapAndSettle("btnLongYes");

    SaveLocally(333, 1000);
    AnswerNormally();
    Restart();
    ASSERT_TRUE(IsOpen<PreferencesSavePopup>()) << "the damaged copies' sign-in finds the old account";
    for (const char* button : {"btnSave", "btnSave2"}) TapAndSettle(button);
    EXPECT_FALSE(FollowsRestart());
    EXPECT_EQ(GoldInCloud(), 333);

    // Ended: later starts tell and ask nothing, and the new profile's saves reach the disk and the cloud as usual.
    SaveLocally(444, 1000);
    // Nothing is changed in between; the detour makes the start read 444 from disk and not from
    // memory.
    reopen([] {});
    Restart();
    EXPECT_FALSE(IsOpen<CommonPopup>());
    EXPECT_FALSE(IsOpen<PreferencesSavePopup>());
    EXPECT_FALSE(Stored().HasKey("UserInfo_New_StartedOver"));
    EXPECT_EQ(Profile().gold, 444);
    EXPECT_EQ(GoldInCloud(), 444);
}

TEST_P(LoginTest, ALoginElsewhereKicksThisOneOutUntilItsNextStart) {
    const std::string first = Network().UserToken();
    // An empty token makes Login sign in anew, which puts the first token out of use on the
    // server.
    Network().SetUserToken("");
    Await(Network().Login());
    Network().SetUserToken(first);

    EXPECT_EQ(Await(Network().Leaderboard_Range(0, 1, 20, false, true)), -21);
    EXPECT_TRUE(IsOpen<KickoutPopup>());

    Restart();
    // The old token fails at user/v2/auth, so the start goes on to a full sign-in with ts and
    // user/v2/info.
    EXPECT_THAT(TakePaths(), ElementsAre("user/v2/auth", "ts", "user/v2/info", "game/get", "game/data"));
    EXPECT_FALSE(IsOpen<KickoutPopup>());
}

TEST_P(LoginTest, ABanEndsTheChainInTheLockedWindow) {
    Server().Ban(Network().UUID());
    Restart();
    EXPECT_THAT(TakePaths(), ElementsAre("user/v2/auth"));
    EXPECT_FALSE(Network().isLogin);
    EXPECT_EQ(TextOf("lblUUID"), "Player ID : " + Network().UUID());
    PressBack();
    TapAndSettle("PreferencesLockAccountPopup/btnClose");
    EXPECT_TRUE(FollowsRestart());
}

TEST_P(LoginTest, TheServersClockBecomesAnOffsetOnlyOnRequest) {
    DateTime answer;
    const auto request = [&] {
        Game().StartRoutine(Game().RequestServerTime([&](DateTime time) { answer = time; }));
        Settle();
    };
    EXPECT_EQ(Game().localInfo.timeSpanServerUnbiased(), TimeSpan());
    request();
    EXPECT_GT(answer.Year(), 2000);
    EXPECT_NEAR((Game().Now() - answer).TotalSeconds(), 0, 2);

    Answer("", {.status = 500});
    request();
    // A failed request still calls back, with the earliest date in place of a time.
    EXPECT_EQ(answer, DateTime::Earliest());
}

TEST_F(OnlineTest, RequestsArriveOverHttpsWithExactlyTheirFields) {
    UseHttps();
    std::vector<std::string> forms;
    std::string proof;
    // The token is copied here because it is cleared further down. Values that differ from run to
    // run are written as T and P, and returning nullopt lets the server answer as usual.
    Server().Intercept([&, token = Network().UserToken()](const backend::Request& request) {
        std::string form = request.path;
        for (const auto& [name, value] : request.fields) {
            if (name == "auth_code") proof = value;
            form += " " + name + "=" + (value == token ? "T" : name == "auth_code" ? "P" : value);
        }
        forms.push_back(form);
        return std::nullopt;
    });
    Network().SetAccountID("me");
    Await(Network().StartTask(ServerApi::Leaderboard_Save(0, 1, 7, "")));
    // Non-Latin text, a line break and dashes must arrive unchanged; the save before this one,
    // with empty data, has no user_data field at all.
    Await(Network().StartTask(ServerApi::Leaderboard_Save(3, 1, 7, "팀\r\n--")));
    Await(Network().StartTask(ServerApi::Leaderboard_Replace(4, 1, 9, "{}")));
    Await(Network().StartTask(ServerApi::Leaderboard_Choose(2, {5, 5})));
    // An empty choice sends nothing and so has no line in the list below, while the double 5 above
    // is sent as it is.
    Await(Network().StartTask(ServerApi::Leaderboard_Choose(2, {})));
    Await(Network().StartTask(ServerApi::SaveUserInfoToServer_CurrencyData("{}")));
    Service<Device>().SetLocale("en");
    Network().SetUserToken("");
    Await(Network().Login());
    // Ends the interception, which refers to the local forms and proof.
    AnswerNormally();

    const std::string game = " game_code=com.tanquel.ktro", user = game + " user_token=T";
    forms.pop_back();
    EXPECT_THAT(forms,
                ElementsAre("leaderboard/v2/save" + user + " lb_code=250311opjk round=1 score=7",
                            "leaderboard/v2/save" + user + " lb_code=250311iv9d round=1 score=7 user_data=팀\r\n--",
                            "leaderboard/v2/replace" + user + " lb_code=250805sipr round=1 user_data={} rank=9",
                            "leaderboard/v2/choose" + user + " lb_code=250311qpn3 rank=5,5",
                            "game/save" + user + " game_key=CurrencyData game_data={}", "ts",
                            "user/v2/info" + game + " auth_code=P platform=google user_id=me user_nation=un"));
    EXPECT_NEAR(std::stoll(SecurityManager::Instance().DecryptAES256(proof)), std::time(nullptr), 60);
}

TEST_F(OnlineTest, TheProofIsAes256CbcInBase64) {
    Set("server.proof_key", "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=");
    Set("server.proof_iv", "AAECAwQFBgcICQoLDA0ODw==");
    // From `openssl enc -aes-256-cbc`.
    EXPECT_EQ(ServerApi::ClientProof(1750000000), "6yOnldq7BwJgsZFqd1aV2Q==");
}

TEST_F(OnlineTest, AnUntrustedCertificateIsRefused) {
    UseHttps(false);
    EXPECT_FALSE(Network().isLogin);
    EXPECT_EQ(Network().UserToken(), "");
}

TEST_F(OnlineTest, SomeStartsSendNothing) {
    // The cases run one after another in the same state: the last one takes back the silent
    // sign-in of the third, so that only the missing network can stop it.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"logged out", [] { Network().SetUserToken(NetworkManager::kNoAutoLogin); }},
        {"a profile without a token", [] { Network().SetUserToken(""), Game().Save(); }},
        {"a silent sign-in", [] { Stored().DeleteAll(), Set("sign_in.answer", "silent"); }},
        {"no network", [] { Set("sign_in.answer", "accept"), Service<Http>().OverrideReachability(false); }},
    };
    for (const auto& [name, arrange] : cases) {
        arrange();
        Restart();
        EXPECT_THAT(TakePaths(), IsEmpty()) << name;
        EXPECT_FALSE(Network().isLogin) << name;
    }
}

TEST_F(OnlineTest, OnlyAnotherPlatformAccountDropsTheStoredOne) {
    SaveLocally(222);
    const std::string uuid = Network().UUID();
    // A refused sign-in does not count as another account, so the stored token goes on being used.
    Set("sign_in.answer", "refuse");
    Restart();
    EXPECT_TRUE(Network().isLogin);
    EXPECT_EQ(Network().UUID(), uuid);

    Set("sign_in.answer", "accept");
    Set("sign_in.account_id", "somebody-else");
    Restart();
    EXPECT_EQ(Stored().GetString("AccontID"), "somebody-else");
    EXPECT_NE(Network().UUID(), uuid);
    EXPECT_TRUE(Game().IsFirstPlay());
    EXPECT_EQ(Profile().gold, 222);
}

TEST_F(OnlineTest, TheStartOverNoticeWaitsForTheDeletionMessage) {
    Await(Network().RequestLeave());
    Stored().SetString("UserInfo_New", R"({"gold":)");
    Answer("user/cancel", {.status = 500});
    Restart();
    const std::string deletion = TextOf("CommonPopup/lblDesc");
    EXPECT_THAT(deletion, testing::StartsWith(GString::Get("Account_Delete_Cancle_Explain")));
    // The tap turns the deletion down, and user/cancel is made to fail: its toast shows that this
    // window's answer was not lost to the notice waiting behind it.
    TapAndSettle("CommonPopup/btnNo");
    EXPECT_EQ(TakeToast(), GString::Get("Plz_Retry")) << "the deletion message's answer ran";
    Settle();
    EXPECT_EQ(TextOf("CommonPopup/lblDesc"), GString::Get("UI_SaveUnreadable"));
}

TEST_F(OnlineTest, AFailedCancellationOfADeletionEndsTheLoginLoggedOut) {
    Await(Network().RequestLeave());
    Restart();
    // Only exactly 1 cancels; a code above it still drops the token.
    const std::pair<backend::Response, const char*> answers[] = {
        {{.status = 500}, "UserToken"},
        {{.body = R"({"result_code":2})"}, "AutoLogin"},
    };
    for (const auto& [answer, token] : answers) {
        SCOPED_TRACE(token);
        // Set before each login, so that the token found at the end shows what this answer did to
        // it.
        Network().SetUserToken("UserToken");
        Answer("user/cancel", answer);
        // Not awaited here: the login ends only after the tap below.
        const Future<> login = Network().Login();
        Settle();
        TapAndSettle("CommonPopup/btnNo");
        EXPECT_TRUE(login.Done());
        EXPECT_FALSE(Network().isLogin);
        EXPECT_EQ(TakeToast(), GString::Get("Plz_Retry"));
        EXPECT_FALSE(FollowsRestart());
        EXPECT_EQ(Network().UserToken(), token);
    }
}

}  // namespace
