/*
 * Sends requests to an account server and checks its answer codes, its isolation between players
 * and what it stores. Most tests sign players up, act through the returned tokens and compare
 * codes; negative codes are refusals. Time comes from the fixture's now, which a test moves
 * forward to let deadlines pass. Where a request is refused, a later read often proves that it
 * changed nothing. The last two tests look at the SQLite file itself.
 */
#include <filesystem>
#include <thread>

#include <sys/stat.h>

#include "backend/server_test.h"

namespace {

using AccountsTest = ServerTest;

// Holds a value for every parameter the paths below take, so that a refusal is due to the token
// and not to a missing field.
const Fields kEveryField = {
    {"nickname", "Ann"},  {"delay_day", "30"}, {"game_key", "data"}, {"game_data", "{}"},
    {"reward_code", "1"}, {"lb_code", kStars}, {"round", "1"},       {"score", "5"},
    {"rank_start", "1"},  {"rank_end", "9"},   {"user_data", "{}"},  {"rank", "5"},
};

TEST_F(AccountsTest, EveryPathWithATokenRefusesUnknownRevokedAndBannedOnes) {
    // The second sign-up with the same identity issues a new token and thereby ends this one.
    const std::string revoked = SignUp("ann");
    const std::string ann = SignUp("ann");
    const std::string banned = SignUp("bob");
    server->Ban(As(banned, "user/v2/auth")["user_data"]["user_uuid"]);
    // A token names its account before its secret: another's name with one's own secret opens nothing.
    const std::string cat = SignUp("cat");
    // A token is the account's name, a dash and a secret. This one joins cat's name to ann's
    // secret, and the assertion below makes sure that the result isn't simply cat's own token.
    const std::string forged = cat.substr(0, cat.find('-')) + ann.substr(ann.find('-'));
    ASSERT_NE(forged, cat);

    for (const char* path :
         {"user/v2/auth", "user/nick", "user/out", "game/save", "game/get", "game/reward", "game/receive",
          "leaderboard/info", "leaderboard/user_data", "leaderboard/v2/get", "leaderboard/v2/range",
          "leaderboard/v2/pre_range", "leaderboard/v2/choose", "leaderboard/v2/save", "leaderboard/v2/replace"}) {
        // The last two are not tokens at all; they must get the same code as a revoked or
        // mismatched one.
        for (const std::string& token : {revoked, forged, std::string("AutoLogin"), std::string("' OR '1'='1")}) {
            EXPECT_EQ(Code(As(token, path, kEveryField)), -21) << path;
        }
        // A ban has its own code, so it is told apart from a token that opens nothing, and from a
        // request that has none.
        EXPECT_EQ(Code(As(banned, path, kEveryField)), -11) << path;
        EXPECT_EQ(Code(Post(path, kEveryField)), -9) << path;
    }
    // Signing up again doesn't get a banned identity a new token.
    EXPECT_EQ(Code(Post("user/v2/info", SignUpForm("bob", now))), -11);
    // The forged requests carried a save and the nickname Ann. Neither may have reached cat's
    // account.
    EXPECT_TRUE(As(cat, "game/get", {{"game_key", "data"}})["game_data"]["data"].is_null());
    const Json described = As(cat, "user/v2/auth");
    EXPECT_EQ(Code(described), 1);
    EXPECT_NE(described["user_data"]["nickname"], "Ann");
}

TEST_F(AccountsTest, SignUpNeedsAFreshProof) {
    // The proof carries a time, and ten minutes off in either direction is too far. Five seconds,
    // further down, is still accepted.
    for (const int64_t time : {int64_t{0}, now - 600, now + 600}) {
        EXPECT_EQ(Code(Post("user/v2/info", SignUpForm("ann", time))), -5);
    }
    Fields forged = SignUpForm("ann", now);
    // The time is fresh here, but with its first field overwritten the form no longer passes.
    forged[0].second = std::to_string(now);
    EXPECT_EQ(Code(Post("user/v2/info", forged)), -5);

    // The answer is 2 when the sign-up creates the account and 1 when the account already exists.
    EXPECT_EQ(Code(Post("user/v2/info", SignUpForm("ann", now - 5))), 2);
    EXPECT_EQ(Code(Post("user/v2/info", SignUpForm("ann", now))), 1);
}

TEST_F(AccountsTest, MalformedRequestsGetAnErrorCodeAndWriteNothing) {
    const std::string token = SignUp("ann");
    // Each case breaks one rule, such as a length, a range, a number format or a field left out.
    // Some send a well-formed request to the wrong board: kStars takes scores through save, and
    // kLadder takes teams through replace. The score of 3000000000 is more than a signed 32-bit
    // number can hold.
    const std::pair<const char*, Fields> cases[] = {
        {"user/nick", {{"nickname", "two words"}}},
        {"user/nick", {{"nickname", std::string(17, 'a')}}},
        {"user/out", {{"delay_day", "-1"}}},
        {"game/save", {{"game_key", "data"}}},
        {"game/save", {{"game_key", "data"}, {"game_data", std::string(600'000, 'x')}}},
        {"leaderboard/info", {{"lb_code", "nope"}}},
        {"leaderboard/v2/range", {{"lb_code", kLadder}, {"rank_start", "0"}, {"rank_end", "5"}}},
        {"leaderboard/v2/range", {{"lb_code", kLadder}, {"rank_start", "5"}, {"rank_end", "4"}}},
        {"leaderboard/v2/range", {{"lb_code", kLadder}, {"rank_start", "1"}, {"rank_end", "2000000000"}}},
        {"leaderboard/v2/choose", {{"lb_code", kLadder}, {"rank", "5,,6"}}},
        {"leaderboard/v2/save", {{"lb_code", kStars}, {"round", "1"}, {"score", "3000000000"}}},
        {"leaderboard/v2/save", {{"lb_code", kStars}, {"round", "1"}, {"score", "5; DROP TABLE scores"}}},
        {"leaderboard/v2/save", {{"lb_code", kLadder}, {"round", "1"}, {"score", "5"}}},
        {"leaderboard/v2/replace", {{"lb_code", kStars}, {"round", "1"}, {"user_data", "x"}, {"rank", "1"}}},
        {"leaderboard/v2/replace", {{"lb_code", kLadder}, {"round", "1"}, {"user_data", "spoilt"}, {"rank", "1001"}}},
    };
    // A valid entry goes in first, so the read after the loop can show that none of the refused
    // requests replaced it.
    As(token, "leaderboard/v2/replace", {{"lb_code", kLadder}, {"round", "1"}, {"user_data", "team"}, {"rank", "7"}});
    for (const auto& [path, fields] : cases) EXPECT_EQ(Code(As(token, path, fields)), -9) << path;

    EXPECT_EQ(As(token, "leaderboard/v2/get", {{"lb_code", kLadder}, {"round", "1"}})["rank_info"]["user_data"],
              "team");
    EXPECT_EQ(Code(ParseJson(server->Handle({"game/data", {{"game_code", "other"}}}).body)), -9);
    // An unknown path is answered by the HTTP status, unlike the refusals above, which carry their
    // code in the body.
    EXPECT_EQ(server->Handle({"admin/ban"}).status, 404);
}

TEST_F(AccountsTest, NicknamesAreUniqueAndCleanInAnyCase) {
    SignUp("Player1003");
    const std::string bob = SignUp("bob");
    // Names compare without regard to case, so this one is taken. The next is refused for a word
    // inside it, again in mixed case.
    EXPECT_EQ(Code(As(bob, "user/nick", {{"nickname", "PLAYER1003"}})), -2);
    EXPECT_EQ(Code(As(bob, "user/nick", {{"nickname", "xDaRnx"}})), -3);
    EXPECT_EQ(Code(As(bob, "user/nick", {{"nickname", "Bob"}})), 1);
    // The third player's default name is taken.
    EXPECT_EQ(Post("user/v2/info", SignUpForm("cy", now))["user_data"]["nickname"], "Player1004");
}

TEST_F(AccountsTest, SavesAndRewardsBelongToOnePlayer) {
    const std::string ann = SignUp("ann"), bob = SignUp("bob");
    // Quotes, a comment mark and Korean text must come back unchanged, which fails if a save is
    // ever pasted into a statement instead of passed as a value.
    const std::string save = "it's \"신규\"'); --";
    As(ann, "game/save", {{"game_key", "data"}, {"game_data", save}});
    EXPECT_EQ(As(ann, "game/get", {{"game_key", "data"}})["game_data"]["data"], save);
    // A key without a save is answered with null, not left out, and ann's save under the same key
    // doesn't show.
    EXPECT_EQ(As(bob, "game/get", {{"game_key", "data"}})["game_data"].dump(), R"({"data":null})");

    server->QueueReward(As(ann, "user/v2/auth")["user_data"]["user_uuid"], {{"Gem", 5}});
    // The code is read from ann's own list of waiting rewards. Bob's attempt with it must fail and
    // also leave the reward for her, and she can take it only once.
    const Fields claim = {{"reward_code", As(ann, "game/reward")["reward_data"][0]["reward_code"]}};
    EXPECT_LT(Code(As(bob, "game/receive", claim)), 0);
    EXPECT_EQ(Code(As(ann, "game/receive", claim)), 1);
    EXPECT_LT(Code(As(ann, "game/receive", claim)), 0);
    EXPECT_EQ(As(ann, "game/reward")["reward_data"].dump(), "[]");
}

// An account's saves hold at most 128 KB together; a save past it is refused and leaves nothing behind.
TEST_F(AccountsTest, AnAccountsSavesAreBoundedTogether) {
    const std::string ann = SignUp("ann");
    // Two of these make 120 KB and fit under the limit; a third would make 180 KB.
    const std::string sixty(60 * 1024, 'x');
    const auto save = [&](const char* key, const std::string& data) {
        return Code(As(ann, "game/save", {{"game_key", key}, {"game_data", data}}));
    };
    const auto load = [&](const char* key) { return As(ann, "game/get", {{"game_key", key}})["game_data"][key]; };
    EXPECT_EQ(save("a", sixty), 1);
    EXPECT_EQ(save("b", sixty), 1);
    EXPECT_LT(save("c", sixty), 0);
    EXPECT_TRUE(load("c").is_null());
    // A save that replaces one counts only the others.
    EXPECT_EQ(save("a", sixty + "y"), 1);
    // With a at 60 KB and one byte, a b of 69 KB would bring the total just past 128 KB. The
    // refusal must keep the old b, not delete it before the new one is checked.
    EXPECT_LT(save("b", sixty + std::string(9 * 1024, 'z')), 0);
    EXPECT_EQ(load("b"), sixty);
    // The refusals used up no room, so a small save still fits.
    EXPECT_EQ(save("c", "small"), 1);
    EXPECT_EQ(load("a"), sixty + "y");
}
TEST_F(AccountsTest, ADeletedAccountLeavesNothingAfterItsGracePeriod) {
    const std::string ann = SignUp("ann"), bob = SignUp("bob");
    As(ann, "game/save", {{"game_key", "data"}, {"game_data", "x"}});
    As(ann, "leaderboard/v2/save", {{"lb_code", kStars}, {"round", "1"}, {"score", "9"}});
    // Leaving is only scheduled here. Until the date comes the account answers with -19 and tells
    // the client both the server's time and the time of leaving.
    As(ann, "user/out", {{"delay_day", "2"}});

    const Json pending = As(ann, "user/v2/auth");
    EXPECT_EQ(Code(pending), -19);
    EXPECT_EQ(pending["request_time"], now);
    EXPECT_EQ(pending["out_time"], now + 2 * kDay);

    // Exactly at the leaving time it is already too late to cancel, and the score is gone from the
    // board.
    now += 2 * kDay;
    EXPECT_LT(Code(Post("user/cancel", SignUpForm("ann", now))), 0);
    const Fields top = {{"lb_code", kStars}, {"rank_start", "1"}, {"rank_end", "5"}};
    EXPECT_EQ(As(bob, "leaderboard/v2/range", top)["rank_data"]["rank_list"].dump(), "[]");
    // The same identity may sign up again, but it gets an account without the old save.
    EXPECT_TRUE(As(SignUp("ann"), "game/get", {{"game_key", "data"}})["game_data"]["data"].is_null());
}

TEST_F(AccountsTest, AnAccountPastItsLeavingTimeIsRefusedBeforeTheSweepRemovesIt) {
    const std::string ann = SignUp("ann");
    As(ann, "user/out", {{"delay_day", "0"}});  // leaves this very second, when the sweep has already run
    // The refusal has to come from comparing times, since the account's row may still exist in
    // this second.
    EXPECT_EQ(Code(As(ann, "user/v2/auth")), -19);
    EXPECT_LT(Code(Post("user/cancel", SignUpForm("ann", now))), 0);
    // One second later the sweep can remove the row, so signing up starts from nothing.
    now += 1;
    EXPECT_TRUE(As(SignUp("ann"), "game/get", {{"game_key", "data"}})["game_data"]["data"].is_null());
}

TEST_F(AccountsTest, TheDatabaseIsPrivateHoldsNoSecretAndOutlivesARestart) {
    if (IsOnPostgres()) GTEST_SKIP() << "of a SQLite file";
    const TemporaryFolder folder;
    Open(folder.Path());
    const std::string token = Post("user/v2/info", SignUpForm("secret-id", now))["user_data"]["user_token"];
    // Opening the same folder again stands for the restart; the token from before must still work.
    Open(folder.Path());
    EXPECT_EQ(Code(As(token, "user/v2/auth")), 1);
    // The server is closed before the file is read, because SQLite may keep recent changes in a
    // separate log until the last connection closes.
    server.reset();

    const std::string bytes = ReadFile(folder / "server.db");
    // Finding a plain nickname shows that stored text can be seen in these bytes, which gives the
    // two searches for secrets their meaning.
    EXPECT_NE(bytes.find("Player1001"), bytes.npos);
    EXPECT_EQ(bytes.find(token), bytes.npos);
    EXPECT_EQ(bytes.find("secret-id"), bytes.npos);
    struct stat file;
    ASSERT_EQ(stat((folder / "server.db").c_str(), &file), 0);
    // Only the owner may read or write the file.
    EXPECT_EQ(file.st_mode & 0777, 0600u);
}

TEST_F(AccountsTest, TheLogIsCopiedIntoTheDatabaseWhileTheServerRuns) {
    if (IsOnPostgres()) GTEST_SKIP() << "of a SQLite file";
    const TemporaryFolder folder;
    Open(folder.Path());
    const std::string ann = SignUp("ann");
    constexpr size_t kSaveBytes = 60'000;
    // Each save replaces the one before, so the account stays under its limit while nearly 5 MB
    // passes through the log.
    for (int save = 0; save < 80; ++save) {
        As(ann, "game/save", {{"game_key", "data"}, {"game_data", std::string(kSaveBytes, 'a' + save % 26)}});
    }
    // Until the log is copied over, the main file stays small; outgrowing a single save shows that
    // a copy was made with the server still open.
    const auto isCopied = [&] { return std::filesystem::file_size(folder / "server.db") > kSaveBytes; };
    // A checkpoint that collides with a commit gives up, and the next commit starts another.
    for (int waits = 0; waits < 2000 && !isCopied(); ++waits) {
        // Each wait also commits something small, since only a commit starts another attempt. The
        // loop gives up after 2000 waits of 10 milliseconds, about 20 seconds.
        As(ann, "game/save", {{"game_key", "CurrencyData"}, {"game_data", std::to_string(waits)}});
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(isCopied());
}

}  // namespace
