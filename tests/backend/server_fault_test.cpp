// Real `thirdtouch-server` processes on PostgreSQL while something fails under them: a server killed outright, or
// the database restarted. Writers save in turn and count what was acknowledged; nothing of that may be lost.
#include <atomic>
#include <csignal>
#include <thread>

#include <httplib.h>
#include <sys/stat.h>

#include "backend/server_test.h"

namespace {

using namespace std::chrono_literals;

class ServerProcess {
public:
    ServerProcess(std::string folder, std::string database) : folder(std::move(folder)), database(std::move(database)) {
        Start();
    }
    ~ServerProcess() { Kill(); }

    void Start() {
        const std::string command = "echo $$; exec '" THIRDTOUCH_SERVER "' --listen 127.0.0.1:0 --data-dir '" + folder +
                                    "' --database '" + database + "'";
        output = popen(command.c_str(), "r");
        if (!output) throw Error("no server started");
        pid = 0;
        if (std::fscanf(output, "%d Listening on 127.0.0.1:%d", &pid, &port) != 2) {
            // One that started but said something else would otherwise outlive the test, which waits for it here.
            if (pid > 0) kill(pid, SIGKILL);
            pclose(std::exchange(output, nullptr));
            throw Error("no server started");
        }
    }

    void Kill() {
        if (!output) return;
        kill(pid, SIGKILL);
        pclose(std::exchange(output, nullptr));
    }

    std::unique_ptr<httplib::SSLClient> Connect() const {
        auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", port);
        client->set_ca_cert_path(folder + "/certificate.pem");
        client->set_keep_alive(true);
        client->set_read_timeout(10);
        return client;
    }

private:
    std::string folder;
    std::string database;
    FILE* output = nullptr;
    int pid = 0, port = 0;
};

// Saves 1, 2, 3 and so on, each again until it is acknowledged.
struct Writer {
    std::string token;
    std::atomic<int> acknowledged = 0;
};

struct Failure {
    int status = 0;  // 0: no answer
    std::string body;
};

class ServerFaultTest : public testing::Test {
protected:
    ServerFaultTest() { std::signal(SIGPIPE, SIG_IGN); }

    void SetUp() override {
        if (!IsOnPostgres()) GTEST_SKIP() << "only servers on PostgreSQL share a database";
    }

    static httplib::Result Post(httplib::SSLClient& client, const std::string& path, const Fields& fields) {
        httplib::MultipartFormDataItems form = {{"game_code", "com.tanquel.ktro"}};
        for (const auto& [name, value] : fields) form.push_back({name, value});
        return client.Post("/" + path, form);
    }

    static std::string SignUp(httplib::SSLClient& client, const std::string& userId) {
        const httplib::Result result = Post(client, "user/v2/info", SignUpForm(userId, std::time(nullptr)));
        if (!result || result->status != 200) throw Error("no sign-up");
        return ParseJson(result->body)["user_data"]["user_token"];
    }

    static int Saved(httplib::SSLClient& client, const Writer& writer) {
        const httplib::Result result = Post(client, "game/get", {{"user_token", writer.token}, {"game_key", "data"}});
        if (!result || result->status != 200) return -1;
        const Json data = ParseJson(result->body)["game_data"]["data"];
        return data.is_null() ? 0 : std::stoi(data.get<std::string>());
    }

    ServerProcess& Launch(const std::string& folder, const std::string& url) {
        return *servers.emplace_back(std::make_unique<ServerProcess>(folder, url));
    }

    // Each writer sends through `route()`, taking the next of its servers after every answer and every failure.
    void StartWriting(std::function<std::vector<const ServerProcess*>()> route) {
        writeTo = std::move(route);
        for (int i = 0; Writer & writer : writers) {
            threads.emplace_back([&, i] {
                std::map<const ServerProcess*, std::unique_ptr<httplib::SSLClient>> clients;
                for (size_t turn = i; !isDone; ++turn) {
                    const std::vector<const ServerProcess*> now = writeTo();
                    const ServerProcess* server = now[turn % now.size()];
                    auto& client = clients[server];
                    if (!client) client = server->Connect();
                    const std::string next = std::to_string(writer.acknowledged + 1);
                    const httplib::Result result =
                        Post(*client, "game/save",
                             {{"user_token", writer.token}, {"game_key", "data"}, {"game_data", next}});
                    if (result && result->status == 200 && ParseJson(result->body)["result_code"] == 1) {
                        ++writer.acknowledged;
                        continue;
                    }
                    {
                        const std::lock_guard lock(mutex);
                        failures.push_back(result ? Failure{result->status, result->body} : Failure{});
                    }
                    client.reset();
                    std::this_thread::sleep_for(20ms);
                }
            });
            ++i;
        }
    }

    // Whether every writer has had `more` saves acknowledged within the time.
    bool EachWrites(int more, std::chrono::seconds within = 20s) {
        std::vector<int> from;
        for (const Writer& writer : writers) from.push_back(writer.acknowledged);
        const auto end = std::chrono::steady_clock::now() + within;
        for (size_t i = 0; i < std::size(writers); ++i) {
            while (writers[i].acknowledged < from[i] + more) {
                if (std::chrono::steady_clock::now() > end) return false;
                std::this_thread::sleep_for(5ms);
            }
        }
        return true;
    }

    void StopWriting() {
        isDone = true;
        threads.clear();
    }

    TestDatabase database;
    const TemporaryFolder one, two;
    std::vector<std::unique_ptr<ServerProcess>> servers;
    Writer writers[8];
    std::function<std::vector<const ServerProcess*>()> writeTo;
    std::mutex mutex;
    std::vector<Failure> failures;
    std::atomic<bool> isDone = false;
    std::vector<std::jthread> threads;
    // Stops the writers first, also when a test ends early.
    struct Stopper {
        ~Stopper() { isDone = true; }
        std::atomic<bool>& isDone;
    } stopper{isDone};
};

TEST_F(ServerFaultTest, AKilledServerLosesNothingAcknowledgedAndItsNeighbourServesOn) {
    ServerProcess& first = Launch(one.Path(), database.Url());
    const ServerProcess& second = Launch(two.Path(), database.Url());
    for (int i = 0; Writer & writer : writers) writer.token = SignUp(*first.Connect(), "writer" + std::to_string(++i));

    std::atomic<bool> isFirstUp = true;
    StartWriting([&] {
        if (isFirstUp) return std::vector<const ServerProcess*>{&first, &second};
        return std::vector<const ServerProcess*>{&second};
    });
    ASSERT_TRUE(EachWrites(10));
    first.Kill();
    // Those who were on their way to it go to the other.
    ASSERT_TRUE(EachWrites(10));
    isFirstUp = false;
    ASSERT_TRUE(EachWrites(10));
    first.Start();
    isFirstUp = true;
    ASSERT_TRUE(EachWrites(10));
    StopWriting();

    for (const Writer& writer : writers) {
        // A save in flight at the kill may have committed without being acknowledged.
        for (const ServerProcess* server : {static_cast<const ServerProcess*>(&first), &second}) {
            const int saved = Saved(*server->Connect(), writer);
            EXPECT_GE(saved, writer.acknowledged);
            EXPECT_LE(saved, writer.acknowledged + 1);
        }
    }
}

TEST_F(ServerFaultTest, ARestartOfTheDatabaseFailsOnlyTheRequestsInFlightAndClearly) {
    // A cluster of its own, so that the restart disturbs no other test.
    const TemporaryFolder folder;
    chmod(folder.Path().c_str(), 0755);
    const std::string script = THIRDTOUCH_SOURCE "/scripts/postgresql";
    const std::string cluster = folder / "postgresql";
    FILE* started = popen(("'" + script + "' start '" + cluster + "'").c_str(), "r");
    char url[512] = {};
    ASSERT_TRUE(std::fgets(url, sizeof url, started));
    ASSERT_EQ(pclose(started), 0);
    const std::string databaseUrl = std::string(url).substr(0, std::strcspn(url, "\n"));
    struct Stop {
        ~Stop() { std::system(("'" + script + "' stop '" + cluster + "'").c_str()); }
        std::string script, cluster;
    } stop{script, cluster};

    const ServerProcess& server = Launch(one.Path(), databaseUrl);
    for (int i = 0; Writer & writer : writers) writer.token = SignUp(*server.Connect(), "writer" + std::to_string(++i));
    StartWriting([&] { return std::vector<const ServerProcess*>{&server}; });
    ASSERT_TRUE(EachWrites(10));
    {
        // Holds every save up, so that one of each writer is in flight when the database goes down.
        backend::PostgresDatabase locker(databaseUrl);
        locker.Begin(backend::Database::Intent::Write);
        locker.RunScript("LOCK TABLE saves IN ACCESS EXCLUSIVE MODE");
        std::this_thread::sleep_for(200ms);
        ASSERT_EQ(std::system(("'" + script + "' restart '" + cluster + "'").c_str()), 0);
    }
    ASSERT_TRUE(EachWrites(10));
    StopWriting();

    // Those failed and said why, unless they slipped through as the lock fell; those that came while it was down
    // waited for it; each went through when sent again.
    EXPECT_GE(failures.size(), 1u);
    EXPECT_LE(failures.size(), std::size(writers));
    for (const Failure& failure : failures) {
        EXPECT_EQ(failure.status, 503);
        EXPECT_THAT(failure.body, testing::HasSubstr("database is unavailable"));
    }
    for (const Writer& writer : writers) EXPECT_GE(Saved(*server.Connect(), writer), writer.acknowledged);
}

}  // namespace
