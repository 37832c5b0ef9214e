/*
 * Answers the client with failures, late replies and malformed bodies and checks that its
 * operations still end, its profile stays as it was and its login window can be tried again. Two
 * tests run through the same table of answers, one for all paths at once, the other for one login
 * step at a time. The others look at a stall over HTTPS, an empty cloud save and partly unreadable
 * rewards.
 */
#include "data/gstring.h"
#include "lobby/account/login_popup.h"
#include "lobby/goods/money_info_popup.h"
#include "online/online_test.h"
#include "online/protocol/server_api.h"

namespace {

// Goes from failed transport through bodies of the wrong shape to a result_code of 1 with fields
// of the wrong type; a reader that checks the code alone would take those last rows as good.
const backend::Response kBadAnswers[] = {
    {.status = 0},
    {.status = 500, .body = R"({"result_code":1})"},
    {.body = R"({"result_code":1})", .delaySeconds = 60},
    {.body = "<html>Sign in to the hotel's network</html>"},
    {.body = "[1]"},
    {.body = R"({"result_code":{}})"},
    {.body = R"({"result_code":-19})"},
    {.body = R"({"result_code":1})"},
    {.body = R"({"result_code":1,"user_data":[],"game_data":{"data":{"gold":"lots"}},"reward_data":[{"reward_data":3}],
                 "lb_data":{"round":[]},"rank_data":"none"})"},
    {.body = R"({"result_code":1,"user_data":{"user_token":null},"game_data":{"data":"{"},"reward_data":[4],
                 "lb_data":{"round":1,"end_time":"soon"},"rank_data":{"rank_info":[1,2,3,4],"rank_list":{}}})"},
};

TEST_F(OnlineTest, NoAnswerLeavesAnOperationHangingOrTouchesTheProfile) {
    SaveLocally(222);
    const std::string profile = Profile().Serialize(), token = Network().UserToken();
    for (const backend::Response& response : kBadAnswers) {
        SCOPED_TRACE(response.body);
        Answer("", response);
        // Outlasts the boards' cool-down, so that each answer is met by fresh requests instead of
        // skipped ones.
        RunSeconds(21, 0.25f);
        NetworkManager& network = Network();
        Await(network.Login());
        Await(network.RequestCancleLeave());
        // Login and RequestCancleLeave may change the token; it is put back so that the calls
        // below run with it.
        network.SetUserToken(token);
        Await(network.SetNickName("Ace"));
        Await(network.SaveUserInfoToServer(true));
        Await(network.MenuSaveUserInfoToServer());
        Await(network.LoadPublicData());
        Await(network.Leaderboard_Info(0));
        Await(network.Leaderboard_Range(0, 1, 20, true, true));
        Await(network.Leaderboard_PreRange(0, 1, 20, true));
        Await(network.Leaderboard_Choose(2, {1}, true));
        Await(network.Leaderboard_Save(1, 5));
        Await(network.Leaderboard_Replace(2, 5, "{}"));
        Await(network.Leaderboard_Save_UserData(2, "{}"));
        // The calls above only have to end; the two loads must also report failure.
        EXPECT_FALSE(Await(network.LoadUserInfoFromServer()));
        EXPECT_FALSE(Await(network.LoadRewardInfoFromServer()));

        EXPECT_EQ(Profile().Serialize(), profile);
        EXPECT_EQ(network.pvp_aos_targetversion, "1.0.0");
    }
}

TEST_F(OnlineTest, NoAnswerTrapsThePlayerInTheLoginWindow) {
    Network().SetUserToken(NetworkManager::kNoAutoLogin);
    Restart();
    int refusals = 0;
    for (const char* path : {"user/v2/auth", "ts", "user/v2/info"}) {
        // Success would fail the test. The refusal comes once per window, from the back key, and
        // not from a failed login: 3 paths with 10 answers each give 30 toasts but 3 refusals.
        Windows().Open<LoginPopup>()->SetCallback([] { FAIL(); }, [&] { ++refusals; });
        for (const backend::Response& response : kBadAnswers) {
            Answer(path, response);
            TapAndSettle("btnLogin");
            EXPECT_EQ(TakeToast(), GString::Get("UI_LogInFail")) << path << " " << response.body;
        }
        PressBack();
        RunSeconds(kFadeSeconds);
    }
    EXPECT_EQ(refusals, 3);
}

TEST_F(OnlineTest, FramesGoOnWhileAServerStallsOverHttps) {
    UseHttps();
    Answer("user/nick", {.body = R"({"result_code":1})", .delaySeconds = 60});
    // The shorter limit ends the wait long before the server's 60 seconds are over.
    ScaleTimeouts(0.1f);
    const Future<int> stalled = Network().SetNickName("Ace");
    RunFrames(3);
    EXPECT_FALSE(stalled.Done());
    EXPECT_EQ(Await(stalled), ResultCode::kNoAnswer);

    ScaleTimeouts(1);
    AnswerNormally();
    EXPECT_EQ(Await(Network().SetNickName("Ace")), NickNameResult::kChanged);
}

TEST_F(OnlineTest, AnEmptyCloudSaveIsANewProfileOnlyAtALogin) {
    SaveLocally(222);
    AnswerJson("game/get", R"({"result_code":1,"game_data":{"data":""}})");
    // Outside a login an empty save is a failed load. At a token login it means a new profile, and
    // the local one is uploaded.
    EXPECT_FALSE(Await(Network().LoadUserInfoFromServer()));
    Restart();
    EXPECT_THAT(TakePaths(), testing::Contains("game/save"));

    Network().SetUserToken(NetworkManager::kAutoLogin);
    Restart();
    EXPECT_THAT(TextOf("lblDesc"), HasSubstr("\n\n신규\n\n"));
    EXPECT_EQ(Profile().gold, 222);
}

TEST_F(OnlineTest, WhatCannotBeReadOfRewardsCostsNoOtherGoods) {
    const int gold = Profile().gold;
    const auto serve = [&](const char* claimCode) {
        Server().Intercept([=](const backend::Request& request) {
            // Only claims carry a reward_code; the listing itself has none and gets through
            // whatever the claimCode.
            const bool isRefused = request.Has("reward_code") && request.Text("reward_code") != claimCode;
            return backend::Response{.body = isRefused ? R"({"result_code":-4})" : R"({"result_code":1,"reward_data":[
                {"reward_code":"a","reward_data":[{"reward_code":"Gold","reward_amount":"100"},
                    {"reward_code":"Gold","reward_amount":"lots"},{"reward_code":"gold","reward_amount":7},
                    {"reward_code":"Gold","reward_amount":20}]},
                {"reward_data":[]},
                {"reward_code":"b","reward_data":[{"reward_code":"Gold","reward_amount":5000}]}]})"};
        });
        RunSeconds(21, 0.25f);
        return Await(Network().LoadRewardInfoFromServer());
    };
    // Every claim refused: an empty goods window would report the failure as a success.
    EXPECT_FALSE(serve("none"));
    EXPECT_FALSE(IsOpen<MoneyInfoPopup>());
    EXPECT_TRUE(serve("a"));
    EXPECT_TRUE(IsOpen<MoneyInfoPopup>());
    // Of a's goods only 100 and 20 count: "lots" is no number and "gold" is not the code Gold. The
    // 5000 of b is held back by its refused claim.
    EXPECT_EQ(Profile().gold, gold + 120);
}

}  // namespace
