#include <atomic>
#include <csignal>
#include <thread>

#include <httplib.h>
#include <sys/wait.h>

#include "backend/server_test.h"

namespace {

// The real `thirdtouch-server`, on a free port.
class ServerProgramTest : public testing::Test {
protected:
    ServerProgramTest() { std::signal(SIGPIPE, SIG_IGN); }
    ~ServerProgramTest() override { Stop(SIGKILL); }

    void Start() {
        std::string command =
            "echo $$; exec '" THIRDTOUCH_SERVER "' --listen 127.0.0.1:0 --data-dir '" + folder.Path() + "'";
        if (IsOnPostgres()) command += " --database '" + database.Url() + "'";
        output = popen(command.c_str(), "r");
        ASSERT_EQ(std::fscanf(output, "%d Listening on 127.0.0.1:%d", &pid, &port), 2);
    }

    // Answers the wait status.
    int Stop(int signal) {
        if (!output) return 0;
        if (pid > 0) kill(pid, signal);
        return pclose(std::exchange(output, nullptr));
    }

    std::unique_ptr<httplib::SSLClient> Connect() const {
        auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", port);
        client->set_ca_cert_path(folder / "certificate.pem");
        client->set_keep_alive(true);
        client->set_tcp_nodelay(true);
        return client;
    }

    // Null without an answer.
    static Json Post(httplib::SSLClient& client, const std::string& path, const Fields& fields) {
        httplib::MultipartFormDataItems form = {{"game_code", "com.tanquel.ktro"}};
        for (const auto& [name, value] : fields) form.push_back({name, value});
        const httplib::Result result = client.Post(path, form);
        return result && !result->body.empty() ? ParseJson(result->body) : Json();
    }

    TestDatabase database;
    TemporaryFolder folder;
    FILE* output = nullptr;
    int pid = 0, port = 0;
};

TEST_F(ServerProgramTest, EveryAcknowledgedWriteOutlivesAKillUnderLoad) {
    struct Writer {
        std::string token;
        std::atomic<int> acknowledged = 0;
    } writers[4];
    ASSERT_NO_FATAL_FAILURE(Start());
    for (int i = 0; Writer & writer : writers) {
        const Fields form = SignUpForm(std::to_string(++i), std::time(nullptr));
        writer.token = Post(*Connect(), "/user/v2/info", form)["user_data"]["user_token"];
    }
    {
        std::atomic<bool> hasEnded = false;
        std::vector<std::jthread> threads;
        for (Writer& writer : writers) {
            threads.emplace_back([&] {
                for (const auto client = Connect();; ++writer.acknowledged) {
                    const std::string next = std::to_string(writer.acknowledged + 1);
                    const Fields save = {{"user_token", writer.token}, {"game_key", "data"}, {"game_data", next}};
                    if (Post(*client, "/game/save", save)["result_code"] != 1) break;
                }
                hasEnded = true;
            });
        }
        while (writers[0].acknowledged < 20 && !hasEnded) std::this_thread::yield();
        EXPECT_FALSE(hasEnded);
        Stop(SIGKILL);
    }

    ASSERT_NO_FATAL_FAILURE(Start());
    for (const Writer& writer : writers) {
        const Json saved = Post(*Connect(), "/game/get", {{"user_token", writer.token}, {"game_key", "data"}});
        const Json& data = saved.at("game_data").at("data");
        EXPECT_GE(data.is_null() ? 0 : std::stoi(data.get<std::string>()), writer.acknowledged);
    }
    EXPECT_EQ(Stop(SIGTERM), 0);
}

TEST_F(ServerProgramTest, RefusesOversizedAndBrokenBodiesAndCarriesOn) {
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(Post(*Connect(), "/game/data", {{"padding", std::string(2 << 20, 'x')}})["result_code"], -9);
    EXPECT_EQ(Post(*Connect(), "/game/data", Fields(100, {"a", "b"}))["result_code"], -9);
    for (const char* type : {"multipart/form-data; boundary=x", "multipart/form-data", "application/json"}) {
        const httplib::Result result = Connect()->Post("/game/data", "--x\r\nrubbish", type);
        ASSERT_TRUE(result) << type;
        EXPECT_EQ(result->body, R"({"result_code":-9})") << type;
    }
    EXPECT_EQ(Post(*Connect(), "/game/data", {})["result_code"], 1);
}

TEST_F(ServerProgramTest, CutsOffAnEndlessHeadAndNeitherRepeatsNorPacksAnAnswer) {
    ASSERT_NO_FATAL_FAILURE(Start());
    httplib::Headers flood;
    for (int line = 0; line < 200; ++line) flood.emplace("Padding", std::string(1000, 'x'));
    const httplib::Result flooded = Connect()->Get("/", flood);
    EXPECT_TRUE(!flooded || flooded->status == 400);

    const httplib::Result plain = Connect()->Get("/", {{"Range", "bytes=0-,0-,0-"}, {"Accept-Encoding", "br"}});
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->body, "Third Touch game server\n");
    EXPECT_FALSE(plain->has_header("Content-Encoding"));

    const auto client = Connect();
    for (int request = 0; request < 5; ++request) {
        EXPECT_EQ(Post(*client, "/game/data", {{"padding", std::string(1'000'000, 'x')}})["result_code"], 1);
    }
}

}  // namespace
