// The store under the server: upgrades of its tables, several servers on one store, and requests that race.
#include "backend/storage/store.h"

#include <future>
#include <set>
#include <thread>

#include <dlfcn.h>

#include "backend/boards/ranking.h"
#include "backend/server_test.h"
#include "backend/storage/postgresql_database.h"
#include "backend/storage/schema.h"

// Every sync of a file that SQLite makes in this program, counted on its way to the system.
std::atomic<int> fileSyncs = 0;

extern "C" int fdatasync(int descriptor) {
    static const auto next = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fdatasync"));
    ++fileSyncs;
    return next(descriptor);
}

namespace {

using backend::Database;

class StoreTest : public ServerTest {
protected:
    // On SQLite a file, so that connections are several and requests truly run side by side.
    StoreTest() { Open(folder.Path()); }

    int Claim(backend::GameServer& on, const std::string& token, int rank) {
        return Code(
            AsOn(on, token, "leaderboard/v2/replace",
                 {{"lb_code", kLadder}, {"round", "1"}, {"user_data", "team"}, {"rank", std::to_string(rank)}}));
    }
    int RankOf(backend::GameServer& on, const std::string& token) {
        return AsOn(on, token, "leaderboard/v2/get", {{"lb_code", kLadder}, {"round", "1"}})["rank_info"].value("rank",
                                                                                                                0);
    }

    // Runs `work(thread)` on that many threads at once.
    static void AtOnce(int threads, const std::function<void(int)>& work) {
        std::atomic<int> ready = 0;
        std::vector<std::jthread> running;
        for (int thread = 0; thread < threads; ++thread) {
            running.emplace_back([&, thread] {
                ++ready;
                while (ready < threads) std::this_thread::yield();
                work(thread);
            });
        }
    }

    const TemporaryFolder folder;
};

TEST_F(StoreTest, AnOlderSchemaIsUpgradedAndKeepsItsData) {
    const TestDatabase older;
    const TemporaryFolder olderFolder;
    backend::Config config = TestConfig(olderFolder.Path());
    if (IsOnPostgres()) config.database = older.Url();
    {
        const std::unique_ptr<Database> db = backend::Store::Connect(config.database);
        backend::Upgrade(*db, 1);
        // As the first of the server's stores were, before their version was kept.
        db->RunScript("DROP TABLE schema_version");
        db->RunScript(
            "INSERT INTO accounts (platform, user_hash, token_hash, uuid, nickname, nation) VALUES ('google', "
            "'x', '" +
            EncodeHex(Sha256("old-token")) + "', 'u7', 'Ann', 'kr')");
        db->RunScript("INSERT INTO saves SELECT id, 'data', 'kept' FROM accounts");
    }
    Open(config);

    EXPECT_EQ(As("old-token", "game/get", {{"game_key", "data"}})["game_data"]["data"], "kept");
    const std::string bob = SignUp("bob");
    EXPECT_EQ(Code(As(bob, "user/nick", {{"nickname", "ANN"}})), -2);
    // The rooms are the second step's, and what a save takes of its account's hour the third's.
    EXPECT_GT(As("old-token", "room/connect")["connection"].get<int>(), 0);
    EXPECT_EQ(Code(As("old-token", "game/save", {{"game_key", "data"}, {"game_data", "new"}})), 1);
    EXPECT_EQ(backend::Store::Connect(config.database)->Integer("SELECT version FROM schema_version"),
              backend::kSchemaVersion);

    server.reset();
    backend::Store::Connect(config.database)->RunScript("UPDATE schema_version SET version = 99");
    EXPECT_THROW(Open(config), Error);
}

// A server of the build before, which may share the store for a while, knows a token by the hash of all of it.
TEST_F(StoreTest, ATokenIsKeptAsServersBeforeKnewIt) {
    const std::string made = Post("user/v2/info", SignUpForm("ann", now))["user_data"]["user_token"];
    const std::string signedIn = Post("user/v2/info", SignUpForm("ann", now))["user_data"]["user_token"];
    const std::unique_ptr<Database> db = backend::Store::Connect(OnTestStore(TestConfig(folder.Path())).database);
    const auto kept = [&](const std::string& token) {
        return db->Integer("SELECT count(*) FROM accounts WHERE token_hash = ?", EncodeHex(Sha256(token)));
    };
    EXPECT_EQ(kept(made), 0);
    EXPECT_EQ(kept(signedIn), 1);
    EXPECT_EQ(Code(As(signedIn, "user/v2/auth")), 1);
}

TEST_F(StoreTest, ServersThatStartTogetherOnAnEmptyStoreMakeItsTablesOnce) {
    if (!IsOnPostgres()) GTEST_SKIP() << "a SQLite file has one server, which locks its folder";
    const TestDatabase empty;
    const TemporaryFolder emptyFolder;
    backend::Config config = TestConfig(emptyFolder.Path());
    if (IsOnPostgres()) config.database = empty.Url();
    std::optional<backend::GameServer> servers[4];
    AtOnce(4, [&](int i) {
        try {
            servers[i].emplace(OnTestStore(config));
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    });
    ASSERT_TRUE(std::ranges::all_of(servers, [](const auto& server) { return server.has_value(); }));
    const std::string ann = PostOn(*servers[0], "user/v2/info", SignUpForm("ann", now))["user_data"]["user_token"];
    EXPECT_EQ(Code(AsOn(*servers[3], ann, "user/v2/auth")), 1);
}

TEST_F(StoreTest, TwoServersOnOneStoreServeThePlayersAlike) {
    backend::GameServer other(OnTestStore(TestConfig(folder.Path())));
    const std::string ann = SignUp("ann");
    const std::string bob = Post("user/v2/info", SignUpForm("bob", now))["user_data"]["user_token"];
    AsOn(other, bob, "user/nick", {{"nickname", "bob"}});

    EXPECT_EQ(AsOn(other, ann, "user/v2/auth")["user_data"]["nickname"], "ann");
    AsOn(other, ann, "game/save", {{"game_key", "data"}, {"game_data", "from the other"}});
    EXPECT_EQ(As(ann, "game/get", {{"game_key", "data"}})["game_data"]["data"], "from the other");

    // Ladders are read from the store at every request.
    EXPECT_EQ(Claim(*server, ann, 3), 1);
    EXPECT_EQ(RankOf(other, ann), 3);

    // A server's order of a score board may be a second behind its neighbour's, the scores themselves never.
    const Fields top = {{"lb_code", kStars}, {"rank_start", "1"}, {"rank_end", "10"}};
    EXPECT_EQ(AsOn(other, bob, "leaderboard/v2/range", top)["rank_data"]["rank_list"].size(), 0u);
    As(ann, "leaderboard/v2/save", {{"lb_code", kStars}, {"round", "1"}, {"score", "50"}});
    EXPECT_EQ(AsOn(other, ann, "leaderboard/v2/range", top)["rank_data"]["rank_info"]["score"], 50);
    std::this_thread::sleep_for(std::chrono::duration<double>(backend::ScoreOrders::kFreshSeconds + 0.1));
    EXPECT_EQ(AsOn(other, bob, "leaderboard/v2/range", top)["rank_data"]["rank_list"][0]["nickname"], "ann");
    // What a server's pages show of a player follows what the other changed.
    EXPECT_EQ(As(bob, "leaderboard/v2/range", top)["rank_data"]["rank_list"][0]["nickname"], "ann");
    AsOn(other, ann, "user/nick", {{"nickname", "anna"}});
    EXPECT_EQ(As(bob, "leaderboard/v2/range", top)["rank_data"]["rank_list"][0]["nickname"], "anna");

    // And two players meet whichever server each asks.
    const Fields room = {{"properties", R"({"rank":"C","type":"3"})"}, {"max_players", "2"}};
    const auto connection = [](const Json& answer) { return answer["connection"].dump(); };
    const std::string annConnection = connection(As(ann, "room/connect"));
    const std::string bobConnection = connection(AsOn(other, bob, "room/connect"));
    Fields create = room, join = room;
    create.emplace_back("connection", annConnection);
    join.emplace_back("connection", bobConnection);
    As(ann, "room/create", create);
    As(ann, "room/publish", {{"connection", annConnection}, {"properties", R"({"pvpInfo":"Ann's"})"}});
    EXPECT_EQ(AsOn(other, bob, "room/join", join)["room"]["others"][0]["properties"]["pvpInfo"], "Ann's");
}

// A server keeps what its pages show of their players, where other servers change them too, and servers of the build
// before, which only write the tables: a change from anywhere shows at the next read, however many came after it.
TEST_F(StoreTest, APageShowsWhatAnyServerChangedOfItsPlayers) {
    if (!IsOnPostgres()) GTEST_SKIP() << "a SQLite file has one server, which locks its folder";
    backend::GameServer other(OnTestStore(TestConfig(folder.Path())));
    const std::string ann = SignUp("ann"), bob = SignUp("bob"), cy = SignUp("cy");
    SignUp("dan");
    As(ann, "leaderboard/v2/save", {{"lb_code", kStars}, {"round", "1"}, {"score", "50"}});
    As(bob, "leaderboard/v2/save", {{"lb_code", kStars}, {"round", "1"}, {"score", "40"}});
    const auto page = [&] {
        const Json answer =
            As(cy, "leaderboard/v2/range", {{"lb_code", kStars}, {"rank_start", "1"}, {"rank_end", "10"}});
        std::string text;
        for (const Json& entry : answer["rank_data"]["rank_list"]) {
            text += fmt::format("{} {} {};", std::string(entry["nickname"]), std::string(entry["user_nation"]),
                                std::string(entry["user_data"]));
        }
        return text;
    };
    EXPECT_EQ(page(), "ann kr ;bob kr ;");
    AsOn(other, ann, "leaderboard/user_data", {{"lb_code", kStars}, {"user_data", "team"}});
    EXPECT_EQ(page(), "ann kr team;bob kr ;");
    const std::unique_ptr<Database> db = backend::Store::Connect(database.Url());
    db->RunScript("UPDATE accounts SET nickname = 'Anna' WHERE nickname = 'ann'");
    EXPECT_EQ(page(), "Anna kr team;bob kr ;");
    db->RunScript(
        "DO $$ BEGIN FOR i IN 1..1100 LOOP UPDATE accounts SET nation = 'n' || i WHERE nickname = 'dan'; END LOOP; "
        "UPDATE accounts SET nation = 'br' WHERE nickname = 'Anna'; END $$");
    EXPECT_EQ(page(), "Anna br team;bob kr ;");
    db->RunScript("DELETE FROM teams");
    EXPECT_EQ(page(), "Anna br ;bob kr ;");
}

// The changes of what pages show are numbered in turns, which must not fail a serializable rename (or the sweep of
// accounts) because another change committed while it ran.
TEST_F(StoreTest, ARenameIsNotFailedByAnotherChangeOfWhatPagesShow) {
    if (!IsOnPostgres()) GTEST_SKIP() << "SQLite numbers no changes";
    SignUp("ann");
    SignUp("bob");
    const std::unique_ptr<Database> renaming = backend::Store::Connect(database.Url());
    const std::unique_ptr<Database> other = backend::Store::Connect(database.Url());
    renaming->RunScript("BEGIN ISOLATION LEVEL SERIALIZABLE; SELECT count(*) FROM rounds");
    other->RunScript("UPDATE accounts SET nation = 'br' WHERE nickname = 'bob'");
    EXPECT_NO_THROW(renaming->RunScript("UPDATE accounts SET nickname = 'Anna' WHERE nickname = 'ann'; COMMIT"));

    // Nor do new accounts wait for one another there: no page has shown them before they are made.
    const auto changes = [&] { return other->Integer("SELECT count(*) FROM shown_changes"); };
    const std::optional<int64_t> before = changes();
    Post("user/v2/info", SignUpForm("cy", now));
    EXPECT_EQ(changes(), before);
}

// A server keeps where a player last signed in, but the store decides: what another server did to the account
// meanwhile is what the next sign-in here finds.
TEST_F(StoreTest, ASignInFindsWhatAnotherServerDidToTheAccount) {
    backend::GameServer other(OnTestStore(TestConfig(folder.Path())));
    const auto signIn = [&](const std::string& userId) { return Post("user/v2/info", SignUpForm(userId, now)); };
    const auto uuidOf = [](const Json& answer) { return answer["user_data"].value("user_uuid", ""); };
    const std::string ann = SignUp("ann");
    const std::string annUuid = uuidOf(As(ann, "user/v2/auth"));
    const Json known = signIn("ann");
    ASSERT_EQ(Code(known), 1);
    EXPECT_EQ(uuidOf(known), annUuid);
    const std::string token = known["user_data"]["user_token"];
    EXPECT_EQ(Code(AsOn(other, token, "user/v2/auth")), 1);

    AsOn(other, token, "user/out", {{"delay_day", "7"}});
    EXPECT_EQ(Code(signIn("ann")), -19);
    EXPECT_EQ(Code(PostOn(other, "user/cancel", SignUpForm("ann", now))), 1);
    EXPECT_EQ(Code(signIn("ann")), 1);
    other.Ban(annUuid);
    EXPECT_EQ(Code(signIn("ann")), -11);

    // An account removed and made anew elsewhere is the one signed in to here.
    const std::string bob = SignUp("bob");
    const std::string oldUuid = uuidOf(As(bob, "user/v2/auth"));
    AsOn(other, bob, "user/out", {{"delay_day", "0"}});
    ++now;
    const Json remade = PostOn(other, "user/v2/info", SignUpForm("bob", now));
    ASSERT_EQ(Code(remade), 2);
    const Json again = signIn("bob");
    EXPECT_EQ(Code(again), 1);
    EXPECT_EQ(uuidOf(again), uuidOf(remade));
    EXPECT_NE(uuidOf(again), oldUuid);
    EXPECT_EQ(Code(AsOn(other, again["user_data"]["user_token"], "user/v2/auth")), 1);
}

TEST_F(StoreTest, ServersOnOneStoreCountAnAddressAndAnAccountTogether) {
    backend::Config config = TestConfig(folder.Path());
    config.quotas = {.signUpsPerAddress = 3, .storedBytesPerAccount = 100, .storedBytesPerAddress = 0};
    Open(config);
    backend::GameServer other(OnTestStore(config));
    // Requests from one address, each to the other server than the one before.
    std::atomic<int> turn = 0;
    const auto send = [&](const std::string& path, Fields fields) {
        fields.emplace_back("game_code", "com.tanquel.ktro");
        const backend::Response response = (turn++ % 2 ? other : *server).Handle({path, fields, "203.0.113.7"});
        return std::pair(response.status, response.status == 200 ? ParseJson(response.body) : Json());
    };

    std::mutex mutex;
    std::vector<std::string> made;
    std::atomic<int> refused = 0;
    AtOnce(8, [&](int player) {
        const auto [status, answer] = send("user/v2/info", SignUpForm("p" + std::to_string(player), now));
        if (status == 429) ++refused;
        if (status != 200) return;
        const std::lock_guard lock(mutex);
        made.push_back(answer["user_data"]["user_token"]);
    });
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(refused, 5);

    const std::string ann = made[0];
    const auto save = [&](const std::string& data) {
        const auto [status, answer] =
            send("game/save", {{"user_token", ann}, {"game_key", "data"}, {"game_data", data}});
        return status == 200 ? answer.value("result_code", 0) : status;
    };
    const std::string forty(40, 'a');
    EXPECT_EQ(save(forty), 1);
    EXPECT_EQ(save(forty), 1);
    EXPECT_EQ(save(std::string(40, 'b')), 429);
    EXPECT_EQ(As(ann, "game/get", {{"game_key", "data"}})["game_data"]["data"], forty);
    // Half an hour gives back half of it.
    now += 30 * 60;
    EXPECT_EQ(save(forty), 1);
    EXPECT_EQ(save(forty), 429);
}

TEST_F(StoreTest, ConcurrentChallengersTakeARankOnceAndEachSwapIsWhole) {
    constexpr int kChallengers = 12;
    backend::GameServer other(OnTestStore(TestConfig(folder.Path())));
    std::vector<std::string> tokens;
    for (int i = 0; i < kChallengers; ++i) tokens.push_back(SignUp("c" + std::to_string(i)));
    const std::string holder = SignUp("holder");
    ASSERT_EQ(Claim(*server, holder, 5), 1);

    // Each comes without a rank, so the one before them leaves the ladder: only the last to commit may stay.
    AtOnce(kChallengers, [&](int i) { EXPECT_EQ(Claim(i % 2 ? other : *server, tokens[i], 5), 1); });
    std::vector<int> ranks;
    for (const std::string& token : tokens) ranks.push_back(RankOf(*server, token));
    EXPECT_EQ(std::ranges::count(ranks, 5), 1);
    EXPECT_EQ(std::ranges::count(ranks, 0), kChallengers - 1);
    EXPECT_EQ(RankOf(other, holder), 0);
}

// Claims wait for their ladder's turn before they take a connection, so that a server whose claims queue up still
// serves its other players.
TEST_F(StoreTest, ClaimsWaitingForTheirLadderLeaveTheConnectionsToOthers) {
    if (!IsOnPostgres()) GTEST_SKIP() << "on SQLite every writer waits for the one before";
    constexpr int kClaimers = 40;  // more than a server's connections
    std::vector<std::string> tokens;
    for (int i = 0; i < kClaimers; ++i) tokens.push_back(SignUp("c" + std::to_string(i)));
    const std::string reader = SignUp("reader");
    // As a claim on another server would.
    backend::PostgresDatabase neighbour(database.Url());
    neighbour.Begin(Database::Intent::WriteInTurn);
    neighbour.AwaitTurn(backend::LadderRanking::TurnOf(2));

    std::vector<std::jthread> claims;
    for (int i = 0; i < kClaimers; ++i) claims.emplace_back([&, i] { EXPECT_EQ(Claim(*server, tokens[i], i + 1), 1); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    auto read = std::async(std::launch::async, [&] { return Code(As(reader, "user/v2/auth")); });
    EXPECT_EQ(read.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    neighbour.Rollback();
    claims.clear();
    EXPECT_EQ(read.get(), 1);
    EXPECT_EQ(RankOf(*server, tokens[kClaimers - 1]), kClaimers);
}

TEST_F(StoreTest, ARewardClaimedTwiceAtOnceIsPaidOnce) {
    const std::string ann = SignUp("ann");
    const std::string uuid = As(ann, "user/v2/auth")["user_data"]["user_uuid"];
    for (int reward = 0; reward < 5; ++reward) {
        server->QueueReward(uuid, {{"Gem", 5}});
        const Fields claim = {{"reward_code", As(ann, "game/reward")["reward_data"][0]["reward_code"]}};
        std::atomic<int> paid = 0, refused = 0;
        AtOnce(8, [&](int) { (Code(As(ann, "game/receive", claim)) == 1 ? paid : refused)++; });
        EXPECT_EQ(paid, 1);
        EXPECT_EQ(refused, 7);
    }
}

TEST_F(StoreTest, ScoresOfOneAccountSentAtOnceKeepTheBest) {
    backend::GameServer other(OnTestStore(TestConfig(folder.Path())));
    const std::string ann = SignUp("ann");
    for (int batch = 1; batch <= 5; ++batch) {
        // Each a new best when it comes first: half of them through each server.
        AtOnce(16, [&](int thread) {
            const Fields save = {{"lb_code", kStars}, {"round", "1"}, {"score", std::to_string(batch * 100 + thread)}};
            EXPECT_EQ(Code(AsOn(thread % 2 ? other : *server, ann, "leaderboard/v2/save", save)), 1);
        });
        const Json own = As(ann, "leaderboard/v2/get", {{"lb_code", kStars}, {"round", "1"}});
        EXPECT_EQ(own["rank_info"]["score"], batch * 100 + 15);
        EXPECT_EQ(own["rank_info"]["rank"], 1);
    }
}

TEST_F(StoreTest, SavesOfOneAccountAtOnceKeepTheirOrderAndTheLimit) {
    backend::GameServer other(OnTestStore(TestConfig(folder.Path())));
    const std::string ann = SignUp("ann");

    // Two devices that each save in turn: whatever either reads back is never older than its own last save.
    AtOnce(2, [&](int device) {
        backend::GameServer& on = device ? other : *server;
        for (int save = 1; save <= 40; ++save) {
            const std::string mine = fmt::format("{}-{:02}", device, save);
            ASSERT_EQ(Code(AsOn(on, ann, "game/save", {{"game_key", "data"}, {"game_data", mine}})), 1);
            const std::string read = AsOn(on, ann, "game/get", {{"game_key", "data"}})["game_data"]["data"];
            if (read.starts_with(mine.substr(0, 2))) {
                EXPECT_EQ(read, mine);
            }
        }
    });
    const std::string last = As(ann, "game/get", {{"game_key", "data"}})["game_data"]["data"];
    EXPECT_TRUE(last == "0-40" || last == "1-40") << last;

    // Sixteen new keys at once, of which the account may keep four.
    const std::string bob = SignUp("bob");
    std::atomic<int> kept = 0;
    AtOnce(16, [&](int key) {
        const Fields save = {{"game_key", "k" + std::to_string(key)}, {"game_data", "x"}};
        if (Code(AsOn(key % 2 ? other : *server, bob, "game/save", save)) == 1) ++kept;
    });
    EXPECT_EQ(kept, 4);
    int found = 0;
    for (int key = 0; key < 16; ++key) {
        found += !As(bob, "game/get", {{"game_key", "k" + std::to_string(key)}})["game_data"]["k" + std::to_string(key)]
                      .is_null();
    }
    EXPECT_EQ(found, 4);
}

// A shared server acknowledges a save once it is on the disk; a single player's own may answer from the log.
TEST_F(StoreTest, ASharedServerSyncsEachCommitBeforeItAnswers) {
    if (IsOnPostgres()) GTEST_SKIP() << "PostgreSQL syncs its own commits";
    for (const bool isShared : {true, false}) {
        const TemporaryFolder own;
        backend::Config config = TestConfig(own.Path());
        config.syncsEachCommit = isShared;
        backend::GameServer on(OnTestStore(config));
        const std::string ann = PostOn(on, "user/v2/info", SignUpForm("ann", now))["user_data"]["user_token"];
        for (int save = 1; save <= 5; ++save) {
            const int before = fileSyncs;
            ASSERT_EQ(Code(AsOn(on, ann, "game/save", {{"game_key", "data"}, {"game_data", std::to_string(save)}})), 1);
            if (isShared) {
                EXPECT_GT(fileSyncs, before) << "save " << save;
            } else {
                EXPECT_EQ(fileSyncs, before) << "save " << save;
            }
        }
    }
}

// A statement that is a transaction of itself commits alone, so a second one after it would not be part of it.
TEST_F(StoreTest, ASingleStatementTransactionTakesNoSecond) {
    const std::string ann = SignUp("ann");
    const std::unique_ptr<Database> db =
        backend::Store::Connect(IsOnPostgres() ? database.Url() : folder / "server.db");
    {
        backend::Transaction once(*db, Database::Intent::WriteOne);
        db->Run("UPDATE accounts SET nation = 'fr' WHERE nickname = 'ann'");
        if (IsOnPostgres()) {
            EXPECT_THROW(db->Run("UPDATE accounts SET nation = 'de' WHERE nickname = 'ann'"), backend::DatabaseError);
        }
    }
    EXPECT_EQ(As(ann, "user/v2/auth")["user_data"]["user_nation"], IsOnPostgres() ? "fr" : "kr");
}

// A reading transaction whose last statement takes its end along is over with it; one whose last never came is
// over at its commit all the same.
TEST_F(StoreTest, AReadingTransactionEndsWithItsLastStatement) {
    SignUp("ann");
    const std::string url = IsOnPostgres() ? database.Url() : folder / "server.db";
    const std::unique_ptr<Database> db = backend::Store::Connect(url), other = backend::Store::Connect(url);
    const auto nation = [&] {
        backend::Rows row = db->Query("SELECT nation FROM accounts WHERE nickname = 'ann'");
        return row.Next() ? row.Text(0) : "";
    };
    struct Case {
        int before;
        bool isLastSent;
        const char* next;
    };
    for (const auto& [before, isLastSent, next] : {Case{1, true, "fr"}, Case{0, true, "de"}, Case{1, false, "it"}}) {
        {
            backend::Transaction reading(*db, Database::Intent::Read);
            for (int statement = 0; statement < before; ++statement) nation();
            db->LastComesNext();
            if (isLastSent) {
                nation();
                if (IsOnPostgres()) {
                    EXPECT_THROW(nation(), backend::DatabaseError);
                }
            }
            reading.Commit();
        }
        // A snapshot still held would not see this.
        other->Run("UPDATE accounts SET nation = ? WHERE nickname = 'ann'", next);
        EXPECT_EQ(nation(), next) << before << isLastSent;
    }
}

// A check that fails or cannot go out is told, at whatever point of the transaction it does.
TEST_F(StoreTest, ChecksAreToldWhetherOrNotAStatementFollows) {
    if (!IsOnPostgres()) GTEST_SKIP() << "SQLite runs a check at once";
    backend::PostgresDatabase db(database.Url());
    {
        // The one statement never came: the check still goes out, at the commit.
        backend::Transaction once(db, Database::Intent::WriteOne);
        db.Expect("SELECT 1 WHERE ? = 2", 1);
        try {
            once.Commit();
            ADD_FAILURE() << "an unmet check committed";
        } catch (const backend::DatabaseError& error) {
            EXPECT_EQ(error.kind, backend::DatabaseError::Kind::Unmet);
        }
    }
    // A connection lost before the first statement leaves nothing begun, so the transaction may run again on a new one.
    const int64_t pid = *db.Integer("SELECT pg_backend_pid()");
    backend::PostgresDatabase(database.Url()).Run("SELECT pg_terminate_backend(CAST(? AS INTEGER), 5000)", pid);
    backend::Transaction own(db, Database::Intent::WriteOwn);
    try {
        db.Expect("SELECT 1 WHERE ? = 3", 3);
        ADD_FAILURE() << "a check was prepared on a lost connection";
    } catch (const backend::DatabaseError& error) {
        EXPECT_EQ(error.kind, backend::DatabaseError::Kind::Lost);
        EXPECT_FALSE(error.hasBegun);
    }
}

}  // namespace
