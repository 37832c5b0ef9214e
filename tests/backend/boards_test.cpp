/*
 * Sends leaderboard requests to a test server and checks the answers, mostly as parsed JSON.
 * Scores and ladder claims go in through the fixture's helpers, and pages come back as short
 * strings such as "1 ann, 2 bob", so that order, names and gaps show in one comparison. The tests
 * share the fixture's server and its clock `now`, which they move forward to reach expiries and
 * round ends. Some tests race threads against each other, and two exercise `ScoreOrders` directly,
 * without a server.
 */
#include <set>
#include <thread>

#include "backend/boards/ranking.h"
#include "backend/server_test.h"

namespace {

// The helpers that write return the answer's result code, 1 for success, which a test may check or
// ignore. Most tests check the outcome by reading the board afterwards.
class BoardsTest : public ServerTest {
protected:
    // The round is sent with the score, and 1 is the round a board starts in. Once the board has
    // moved on, the default is out of date: after the weekly board turns to round 2, Score(ann,
    // kWeek, 6) gives -3.
    int Score(const std::string& token, const char* board, int score, int round = 1) {
        return Code(As(token, "leaderboard/v2/save",
                       {{"lb_code", board}, {"round", std::to_string(round)}, {"score", std::to_string(score)}}));
    }
    int Claim(const std::string& token, int rank) {
        return Code(As(token, "leaderboard/v2/replace",
                       {{"lb_code", kLadder}, {"round", "1"}, {"user_data", "team"}, {"rank", std::to_string(rank)}}));
    }
    // `path` picks the current round ("range") or the one before it ("pre_range"). The answer also
    // carries `rank_info` about the token's own player, whether or not that player is within the
    // ranks asked for.
    Json Read(const std::string& token, const char* board, int last = 1000, const std::string& path = "range") {
        return As(token, "leaderboard/v2/" + path,
                  {{"lb_code", board}, {"rank_start", "1"}, {"rank_end", std::to_string(last)}});
    }
    // "1 ann, 2 bob", leaving out vacant ranks.
    static std::string Holders(const Json& answer) {
        std::string text;
        for (const Json& entry : answer["rank_data"]["rank_list"]) {
            const std::string name = entry["nickname"];
            // A vacant ladder rank comes as an entry with an empty nickname, so the name tells
            // whether a rank is held.
            if (!name.empty()) text += (text.empty() ? "" : ", ") + entry["rank"].dump() + " " + name;
        }
        return text;
    }

    // These are the players' tokens, not their names. The initialisers run after the ServerTest
    // constructor, so the base is complete when they sign up.
    const std::string ann = SignUp("ann"), bob = SignUp("bob"), cy = SignUp("cy");
};

TEST_F(BoardsTest, AScoreBoardKeepsEachPlayersBestAndRanksTiesByArrival) {
    Score(bob, kStars, 10);
    Score(ann, kStars, 10);
    // Bob equals his own best after Ann has reached 10 too. If a repeated score renewed his
    // arrival, he would drop behind her.
    Score(bob, kStars, 10);
    // A lower score must change nothing: with 3 in place of 10, Bob would be second.
    Score(bob, kStars, 3);
    EXPECT_EQ(Holders(Read(cy, kStars)), "1 bob, 2 ann");
    // Cy has not scored yet, so his own entry is an empty object rather than a rank of 0.
    EXPECT_EQ(Read(cy, kStars)["rank_data"]["rank_info"].dump(), "{}");

    Score(cy, kStars, 4);
    Score(ann, kStars, 11);
    EXPECT_EQ(Holders(Read(cy, kStars)), "1 ann, 2 bob, 3 cy");
    // The page ends at rank 1, yet Cy's own rank of 3 is still reported.
    EXPECT_EQ(Read(cy, kStars, 1)["rank_data"]["rank_info"]["rank"], 3);
    // Chosen ranks come in the order asked for, near one another or far apart.
    for (const char* chosen : {"3,1", "3,1,5000"}) {
        // Rank 5000 has no holder among three players, so both requests must give the same text.
        EXPECT_EQ(Holders(As(cy, "leaderboard/v2/choose", {{"lb_code", kStars}, {"rank", chosen}})), "3 cy, 1 ann")
            << chosen;
    }

    // Now the order is read back from the table.
    server->TurnRound(0);
    // The scores now belong to the round before the current one, which is what `pre_range` shows.
    EXPECT_EQ(Holders(Read(cy, kStars, 9, "pre_range")), "1 ann, 2 bob, 3 cy");
}

// A page's names, and the asker's own, are read many at a time: each must still land on its own entry, past the
// first lot.
TEST_F(BoardsTest, ALongPageShowsEveryEntryByItsOwnName) {
    std::string expected;
    for (int player = 1; player <= 140; ++player) {
        const std::string name = "p" + std::to_string(player);
        // Scores fall as numbers rise: player 1 gets 999 and player 140 gets 860, so each player's
        // rank equals the number in the name.
        Score(SignUp(name), kStars, 1000 - player);
        // The page below starts at rank 3, so the first two players are left out of the expected
        // text.
        if (player >= 3) expected += (expected.empty() ? "" : ", ") + std::to_string(player) + " " + name;
    }
    // A score of 1 is below the lowest 860, which puts Ann last at rank 141.
    Score(ann, kStars, 1);
    const std::string annName = As(ann, "user/v2/auth")["user_data"]["nickname"];
    // The end of 200 lies past the 141 entries; the page must stop at the last one.
    const Json page = As(ann, "leaderboard/v2/range", {{"lb_code", kStars}, {"rank_start", "3"}, {"rank_end", "200"}});
    EXPECT_EQ(Holders(page), expected + ", 141 " + annName);
    EXPECT_EQ(page["rank_data"]["rank_info"]["rank"], 141);
    EXPECT_EQ(page["rank_data"]["rank_info"]["nickname"], annName);
}

// A server that is its store's only writer keeps what its boards show of each player in memory: each change must
// show on the next read all the same, and one that was refused must not.
TEST_F(BoardsTest, APageShowsEachChangeOfItsPlayersAtOnce) {
    Score(ann, kStars, 5);
    Score(bob, kStars, 4);
    // Cy reads the page but has no score, so only the other two appear. An empty `user_data`
    // leaves the space before the semicolon.
    const auto page = [&] {
        const Json entries = Read(cy, kStars, 9)["rank_data"]["rank_list"];
        std::string text;
        for (const Json& entry : entries) {
            text += fmt::format("{} {} {} {};", entry["rank"].dump(), std::string(entry["nickname"]),
                                std::string(entry["user_nation"]), std::string(entry["user_data"]));
        }
        return text;
    };
    EXPECT_EQ(page(), "1 ann kr ;2 bob kr ;");
    EXPECT_EQ(Code(As(ann, "user/nick", {{"nickname", "Anna"}})), 1);
    // The name differs from Ann's new one only in case, which counts as taken. Bob must keep his
    // old name on the next page.
    EXPECT_EQ(Code(As(bob, "user/nick", {{"nickname", "anna"}})), -2);
    EXPECT_EQ(page(), "1 Anna kr ;2 bob kr ;");
    // A sign-in on another device of another country.
    Post("user/v2/info",
         {{"auth_code", ProofOf(now)}, {"platform", "google"}, {"user_id", "bob"}, {"user_nation", "br"}});
    EXPECT_EQ(page(), "1 Anna kr ;2 bob br ;");
    EXPECT_EQ(Code(As(ann, "leaderboard/user_data", {{"lb_code", kStars}, {"user_data", "team"}})), 1);
    EXPECT_EQ(page(), "1 Anna kr team;2 bob br ;");
    As(ann, "user/out", {{"delay_day", "1"}});
    // One second past the one-day delay Ann's account is gone, and Bob moves up to rank 1.
    now += kDay + 1;
    EXPECT_EQ(page(), "1 bob br ;");
}

// What a page's read keeps must never outlive a change that committed while it read.
TEST_F(BoardsTest, ANewNameShowsAtOnceWhileOthersReadThePage) {
    const TemporaryFolder folder;
    Open(folder.Path());
    // These players sign up after `Open`, so their tokens belong to the server that the threads
    // use.
    const std::string dan = SignUp("dan"), eve = SignUp("eve");
    Score(dan, kStars, 5);
    constexpr int kChanges = 200;
    {
        // The vector is destroyed at the end of this block, and each jthread joins then. The last
        // check therefore runs after all renames and reads are done.
        std::vector<std::jthread> threads;
        threads.emplace_back([&] {
            for (int change = 1; change <= kChanges; ++change) {
                const std::string name = "d" + std::to_string(change);
                ASSERT_EQ(Code(As(dan, "user/nick", {{"nickname", name}})), 1);
                // Dan reads straight after his rename was acknowledged, so an older name here
                // means a stale page was kept. A failed ASSERT inside the lambda ends only this
                // thread's work.
                ASSERT_EQ(Holders(Read(dan, kStars, 1)), "1 " + name);
            }
        });
        for (int reader = 0; reader < 3; ++reader) {
            threads.emplace_back([&] {
                // Three readers with 800 reads each keep page reads overlapping the 200 renames.
                for (int read = 0; read < 4 * kChanges; ++read) Read(eve, kStars, 1);
            });
        }
    }
    EXPECT_EQ(Holders(Read(eve, kStars, 1)), "1 d" + std::to_string(kChanges));
}

// A page that the server answers from what it keeps is the one that the store gives, and where it cannot tell, the
// store answers.
TEST_F(BoardsTest, APageAnsweredWithoutTheStoreIsTheStoresOwn) {
    if (IsOnPostgres()) GTEST_SKIP() << "only a store with one server keeps what pages show";
    Score(ann, kStars, 5);
    Score(bob, kStars, 7);
    // Builds the raw request, because the comparison below needs the exact bytes of the body and
    // not parsed JSON. `fields` is taken by value, so `range` can be used again.
    const auto asked = [](const std::string& token, const std::string& path, Fields fields) {
        fields.emplace_back("game_code", "com.tanquel.ktro");
        fields.emplace_back("user_token", token);
        return backend::Request{path, fields};
    };
    const Fields range = {{"lb_code", kStars}, {"rank_start", "1"}, {"rank_end", "9"}};
    const backend::Request page = asked(ann, "leaderboard/v2/range", range);
    // Whether the page without the store is the store's, once the store has answered it.
    const auto isAlike = [&](const backend::Request& request) {
        // The order matters: `Handle` answers first, and only then can the page be expected from
        // memory.
        const backend::Response stored = server->Handle(request, 256);
        // An empty optional means that the request has to go through `Handle`.
        const std::optional<backend::Response> atOnce = server->AnswerAtOnce(request, 256);
        if (!atOnce) return testing::AssertionFailure() << "not answered";
        if (atOnce->Body() != stored.Body()) return testing::AssertionFailure() << atOnce->Body();
        return testing::AssertionSuccess();
    };
    EXPECT_TRUE(isAlike(page));
    EXPECT_TRUE(isAlike(asked(ann, "leaderboard/v2/pre_range", range)));
    EXPECT_TRUE(isAlike(asked(ann, "leaderboard/v2/choose", {{"lb_code", kStars}, {"rank", "2,1,9"}})));
    // Cy has no score, and his page must be answerable all the same.
    EXPECT_TRUE(isAlike(asked(cy, "leaderboard/v2/range", range)));
    // Ladder pages are left to the store, and so is the next request, whose range starts at 0.
    EXPECT_FALSE(server->AnswerAtOnce(
        asked(ann, "leaderboard/v2/range", {{"lb_code", kLadder}, {"rank_start", "1"}, {"rank_end", "9"}})));
    EXPECT_FALSE(server->AnswerAtOnce(
        asked(ann, "leaderboard/v2/range", {{"lb_code", kStars}, {"rank_start", "0"}, {"rank_end", "9"}})));

    // Every change shows, or the store answers.
    Score(ann, kStars, 8);
    EXPECT_TRUE(isAlike(page));
    // Ann's 8 now beats Bob's 7, so her own entry moves from rank 2 to rank 1.
    EXPECT_EQ(ParseJson(std::string(server->AnswerAtOnce(page)->Body()))["rank_data"]["rank_info"]["rank"], 1);
    As(bob, "user/nick", {{"nickname", "Bobby"}});
    // The rename makes the kept page unusable until `Handle` has read it again, which the next
    // line does.
    EXPECT_FALSE(server->AnswerAtOnce(page));
    EXPECT_TRUE(isAlike(page));
    // Signing in again gives Ann a new token. The old one, still inside `page`, must not be
    // answered from memory, and `Handle` refuses it with -21.
    const std::string newToken = Post("user/v2/info", SignUpForm("ann", now))["user_data"]["user_token"];
    EXPECT_FALSE(server->AnswerAtOnce(page));
    EXPECT_EQ(Code(ParseJson(std::string(server->Handle(page).Body()))), -21);
    EXPECT_TRUE(isAlike(asked(newToken, "leaderboard/v2/range", range)));
    // A new second's first request sweeps away the accounts that have left, in the store.
    ++now;
    EXPECT_FALSE(server->AnswerAtOnce(asked(newToken, "leaderboard/v2/range", range)));
}

// The door writes an answer's head into the room before its body: the body must be the same, whichever way it was
// built, and the room at least as asked.
TEST_F(BoardsTest, AskingForManyRoundsKeepsTheOrdersOfTheReadableOnesOnly) {
    Score(ann, kStars, 5);
    // Only round 1 holds a score. The others are before it, after it or far beyond, up to the
    // largest signed 32-bit number, and must answer with an empty object.
    for (const int64_t round : {int64_t{0}, int64_t{1}, int64_t{2}, int64_t{7}, int64_t{99}, int64_t{2147483647}}) {
        for (const std::string& token : {ann, bob}) {
            const Json own =
                As(token, "leaderboard/v2/get", {{"lb_code", kStars}, {"round", std::to_string(round)}})["rank_info"];
            if (round == 1 && token == ann) {
                EXPECT_EQ(own["score"], 5);
                EXPECT_EQ(own["rank"], 1);
            } else {
                EXPECT_EQ(own, Json::object()) << round;
            }
        }
    }
    // Twelve requests named six rounds, yet at most two may stay in memory. Otherwise memory would
    // grow with the round numbers that requests name.
    EXPECT_LE(server->RoundsKept(0), 2u);
}

// A read's snapshot may be older than a post that committed before the read began, which it would miss.
TEST(ScoreOrdersTest, AReadKeepsWhatWasPostedSinceItsTransactionBegan) {
    backend::ScoreOrders orders;
    const backend::BoardRound where{0, 3};
    // Taken before the post, so that the post counts as newer than the read's transaction.
    const auto began = std::chrono::steady_clock::now();
    orders.Posted(where, {9, 2, 8});
    // Plays the older snapshot: it returns account 7 only and knows nothing of account 8.
    const auto read = [] { return std::vector<backend::ScoreOrders::Score>{{5, 1, 7}}; };
    // The result must join both sources: account 8 with 9 comes first, then account 7 with 5.
    const std::vector<backend::ScoreOrders::Score> ranks = orders.Ranks(where, 1, 2, read, began);
    ASSERT_EQ(ranks.size(), 2u);
    EXPECT_EQ(ranks[0].account, 8);
    EXPECT_EQ(ranks[1].account, 7);
}

TEST(ScoreOrdersTest, AFirstReadThatFailsKeepsNothing) {
    backend::ScoreOrders orders;
    const backend::BoardRound where{0, 3};
    EXPECT_THROW(orders.Ranks(where, 1, 1,
                              []() -> std::vector<backend::ScoreOrders::Score> { throw std::runtime_error("lost"); }),
                 std::runtime_error);
    // Had the failed read left an empty order behind, later reads would take the board for one
    // without scores.
    EXPECT_EQ(orders.RoundsHeld(0), 0u);
    const auto read = [] { return std::vector<backend::ScoreOrders::Score>{{5, 1, 7}}; };
    // The next call must run its read again, and only this success is kept.
    EXPECT_EQ(orders.Ranks(where, 1, 1, read).at(0).account, 7);
    EXPECT_EQ(orders.RoundsHeld(0), 1u);
}

TEST_F(BoardsTest, AnAnswerWithRoomForItsHeadHasTheSameBody) {
    Score(ann, kStars, 5);
    const auto withToken = [](const std::string& token, Fields fields) {
        fields.emplace_back("user_token", token);
        fields.emplace_back("game_code", "com.tanquel.ktro");
        return fields;
    };
    // Covers pages, single entries, plain data, a refused token, an unknown path and a request
    // without fields, since an answer may be built differently for each.
    const std::pair<std::string, Fields> requests[] = {
        {"leaderboard/v2/range", withToken(bob, {{"lb_code", kStars}, {"rank_start", "1"}, {"rank_end", "9"}})},
        {"leaderboard/v2/get", withToken(ann, {{"lb_code", kStars}, {"round", "1"}})},
        {"leaderboard/info", withToken(ann, {{"lb_code", kStars}})},
        {"game/data", {{"game_code", "com.tanquel.ktro"}}},
        {"leaderboard/v2/range", withToken("no such token", {{"lb_code", kStars}})},
        {"no/such/path", {{"game_code", "com.tanquel.ktro"}}},
        {"ts", {}},
    };
    for (const auto& [path, fields] : requests) {
        // Without room the body starts at the front of the string, so `body` can be compared
        // directly.
        const std::string plain = server->Handle({path, fields}).body;
        for (const size_t room : {size_t{1}, size_t{256}}) {
            const backend::Response roomy = server->Handle({path, fields}, room);
            // More room than asked for is allowed, so readers of a response must start at `bodyAt`
            // and not at the number they passed.
            EXPECT_GE(roomy.bodyAt, room) << path;
            EXPECT_EQ(roomy.Body(), plain) << path;
        }
    }
    // This response is made without room; the server has to add the 256 bytes in front of it
    // afterwards.
    server->Intercept([](const backend::Request&) { return backend::Response{.body = "instead"}; });
    const backend::Response intercepted = server->Handle({"game/data", {}}, 256);
    EXPECT_EQ(intercepted.bodyAt, 256);
    EXPECT_EQ(intercepted.Body(), "instead");
}

TEST_F(BoardsTest, RoundsTurnOnMondayAndOnlyOnceForALongAbsence) {
    Score(ann, kWeek, 5);
    Score(ann, kStars, 5);
    Claim(ann, 5);
    const auto round = [&](const char* board) { return Read(ann, board, 1)["lb_data"]["round"]; };
    // The test clock starts four and a half days before the weekly board's end.
    const int64_t monday = now + 4 * kDay + kDay / 2;
    EXPECT_EQ(As(ann, "leaderboard/info", {{"lb_code", kWeek}})["lb_data"]["end_time"], monday);

    now = monday - 1;
    EXPECT_EQ(round(kWeek), 1);
    now = monday;
    // `Score` still names round 1, which ended this very second. The refused 6 must not show up in
    // round 2, whose page is empty below.
    EXPECT_EQ(Score(ann, kWeek, 6), -3);
    EXPECT_EQ(round(kWeek), 2);
    EXPECT_EQ(round(kStars), 1);
    EXPECT_EQ(Holders(Read(ann, kWeek)), "");

    now += 400 * kDay;
    const Json previous = Read(ann, kStars, 50, "pre_range");
    // After 400 days the round before the current one is still 1, so the absence turned the board
    // once and not once for each period missed. Ann's score stays within reach.
    EXPECT_EQ(previous["lb_data"]["round"], 1);
    EXPECT_EQ(previous["rank_data"]["rank_info"]["rank"], 1);
    // The ladder does not turn, however much time passes.
    EXPECT_EQ(round(kLadder), 1);
}

TEST_F(BoardsTest, ALadderHasEveryRankAndSwapsOrPushesOutItsHolders) {
    EXPECT_EQ(Read(ann, kLadder)["rank_data"]["rank_list"].size(), 1000u);
    const Json chosen = As(ann, "leaderboard/v2/choose", {{"lb_code", kLadder}, {"rank", "5,5,1001"}});
    ASSERT_EQ(chosen["rank_data"]["rank_list"].size(), 2u);
    EXPECT_EQ(chosen["rank_data"]["rank_list"][0].dump(),
              R"({"rank":5,"score":0,"nickname":"","user_nation":"","user_data":""})");
    // Team data is accepted from a player who holds no rank.
    EXPECT_EQ(Code(As(ann, "leaderboard/user_data", {{"lb_code", kLadder}, {"user_data", "unranked"}})), 1);

    Claim(ann, 900);
    // A player holds one rank at a time, so moving to 800 leaves 900 vacant.
    Claim(ann, 800);
    Claim(bob, 950);
    EXPECT_EQ(Holders(Read(ann, kLadder)), "800 ann, 950 bob");
    // Bob already holds 950, so he and Ann trade places.
    Claim(bob, 800);
    EXPECT_EQ(Holders(Read(ann, kLadder)), "800 bob, 950 ann");
    // Cy has no rank to give in exchange, so Ann drops off the ladder.
    Claim(cy, 950);
    EXPECT_EQ(Holders(Read(ann, kLadder)), "800 bob, 950 cy");
    // Bob, found by his uuid, loses 800 to the new holder, and Cy's rank is untouched.
    server->TakeRank(2, As(bob, "user/v2/auth")["user_data"]["user_uuid"], "Rival");
    EXPECT_EQ(Holders(Read(ann, kLadder)), "800 Rival, 950 cy");
}

TEST_F(BoardsTest, ConcurrentClaimsLeaveEachRankWithOneHolder) {
    constexpr int kPlayers = 8;
    std::vector<std::string> tokens;
    // Player i starts at rank i + 1. With all eight ranks held by these players, later claims can
    // only swap.
    for (int i = 0; i < kPlayers; ++i) Claim(tokens.emplace_back(SignUp("p" + std::to_string(i))), i + 1);
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < kPlayers; ++i) {
            // `i` is copied because the loop changes it while the thread runs.
            threads.emplace_back([&, i] {
                // Steps of 3 modulo 8 reach every rank: player 0 claims 1, 4, 7, 2, 5, 8, 3, 6 and
                // starts over.
                for (int claim = 0; claim < 100; ++claim)
                    EXPECT_EQ(Claim(tokens[i], 1 + (claim * 3 + i) % kPlayers), 1);
            });
        }
    }
    // Swaps lose nobody.
    std::set<int> ranks;
    // A player without a rank counts as 0, and two on one rank merge in the set, so either fault
    // breaks the comparison with 1 to 8.
    for (const std::string& token : tokens)
        ranks.insert(Read(token, kLadder, 1)["rank_data"]["rank_info"].value("rank", 0));
    EXPECT_EQ(ranks, (std::set{1, 2, 3, 4, 5, 6, 7, 8}));
}

}  // namespace
