#include <atomic>
#include <csignal>
#include <functional>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include "backend/server_test.h"

namespace {

// Sends from `source`, one of 127.0.0.0/8, as though from another machine.
void BindTo(int socket, const char* source) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
    inet_pton(AF_INET, source, &address.sin_addr);
    bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
}

// What a client first sends: the opening of its handshake.
std::string ClientHello() {
    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    SSL* connection = SSL_new(context);
    SSL_set_bio(connection, BIO_new(BIO_s_mem()), BIO_new(BIO_s_mem()));
    SSL_connect(connection);
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(SSL_get_wbio(connection), &bytes);
    std::string hello(bytes, static_cast<size_t>(size));
    SSL_free(connection);
    SSL_CTX_free(context);
    return hello;
}

// A figure of /proc/PID/status such as "VmRSS:", in KB; -1 without it.
long KilobytesOf(int pid, const std::string& name) {
    const std::string status = ReadFile(fmt::format("/proc/{}/status", pid));
    const size_t at = status.find(name);
    return at == status.npos ? -1 : std::stol(status.substr(at + name.size()));
}

// The real `thirdtouch-server`, on a free port.
class ServerProgramTest : public testing::Test {
protected:
    ServerProgramTest() { std::signal(SIGPIPE, SIG_IGN); }
    ~ServerProgramTest() override { Stop(SIGKILL); }

    // With `settings`, in the form of a settings file, over the defaults.
    void Start(const std::string& settings = "") {
        std::string command =
            "echo $$; exec '" THIRDTOUCH_SERVER "' --listen 127.0.0.1:0 --data-dir '" + folder.Path() + "'";
        if (IsOnPostgres()) command += " --database '" + database.Url() + "'";
        if (!settings.empty()) {
            WriteFile(folder / "settings.ini", settings);
            command += " --settings '" + folder / "settings.ini" + "'";
        }
        output = popen(command.c_str(), "r");
        ASSERT_EQ(std::fscanf(output, "%d Listening on 127.0.0.1:%d", &pid, &port), 2);
    }

    // Answers the wait status.
    int Stop(int signal) {
        if (!output) return 0;
        if (pid > 0) kill(pid, signal);
        return pclose(std::exchange(output, nullptr));
    }

    // From `source`, one of 127.0.0.0/8.
    std::unique_ptr<httplib::SSLClient> Connect(const char* source = "127.0.0.1") const {
        auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", port);
        client->set_socket_options([source](int socket) { BindTo(socket, source); });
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

    // A TCP connection to the server from `source`, one of 127.0.0.0/8; -1 when it cannot be made.
    int Dial(const char* source = "127.0.0.1") const {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        BindTo(socket, source);
        sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}, .sin_zero = {}};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return socket;
        close(socket);
        return -1;
    }

    // Sends `bytes` over TLS as they stand and answers all that comes back until the server closes; from `source`,
    // one of 127.0.0.0/8, and with `plain` before the handshake.
    std::string Exchange(const std::string& bytes, const char* source = "127.0.0.1",
                         const std::string& plain = "") const {
        SSL_CTX* context = SSL_CTX_new(TLS_client_method());
        SSL* connection = SSL_new(context);
        const int socket = Dial(source);
        send(socket, plain.data(), plain.size(), MSG_NOSIGNAL);
        const timeval timeout{5, 0};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        SSL_set_fd(connection, socket);
        std::string answer;
        if (SSL_connect(connection) == 1 && SSL_write(connection, bytes.data(), static_cast<int>(bytes.size())) > 0) {
            char buffer[4096];
            for (int got; (got = SSL_read(connection, buffer, sizeof buffer)) > 0;) answer.append(buffer, got);
        }
        SSL_free(connection);
        SSL_CTX_free(context);
        close(socket);
        return answer;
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

    // Many large bodies at once, each all but sent: none is kept while it comes in.
    const long before = KilobytesOf(pid, "VmRSS:");
    const std::string body(3 << 20, 'x');
    const std::string head =
        fmt::format("POST /game/data HTTP/1.1\r\nHost: a\r\nContent-Length: {}\r\n\r\n", body.size());
    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    std::vector<SSL*> senders;
    for (int i = 0; i < 32; ++i) {
        SSL* sender = SSL_new(context);
        SSL_set_fd(sender, Dial());
        ASSERT_EQ(SSL_connect(sender), 1);
        const std::string allButLast = head + body.substr(1);
        ASSERT_EQ(SSL_write(sender, allButLast.data(), static_cast<int>(allButLast.size())),
                  static_cast<int>(allButLast.size()));
        senders.push_back(sender);
    }
    EXPECT_LT(KilobytesOf(pid, "VmRSS:") - before, 24 << 10);
    for (SSL* sender : senders) {
        SSL_write(sender, "x", 1);
        std::string answer;
        char buffer[4096];
        for (int got; (got = SSL_read(sender, buffer, sizeof buffer)) > 0;) answer.append(buffer, got);
        EXPECT_THAT(answer, testing::HasSubstr(R"({"result_code":-9})"));
        close(SSL_get_fd(sender));
        SSL_free(sender);
    }
    SSL_CTX_free(context);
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

TEST_F(ServerProgramTest, APlayerIsAnsweredWhileManySlowConnectionsFromOneAddressHangOn) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Each sends the opening of a handshake a byte every 2 s, for as long as the server takes them.
    const std::string hello = ClientHello();
    std::vector<int> slow;
    for (int i = 0; i < 200; ++i) {
        slow.push_back(Dial("127.0.0.2"));
        ASSERT_GE(slow.back(), 0);
    }
    std::atomic<bool> isDone = false;
    std::jthread trickle([&] {
        for (size_t next = 0; next < hello.size() && !isDone; ++next) {
            for (const int socket : slow) send(socket, &hello[next], 1, MSG_NOSIGNAL | MSG_DONTWAIT);
            for (int tick = 0; tick < 20 && !isDone; ++tick)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    std::this_thread::sleep_for(std::chrono::seconds(1));

    // The game gives up on an exchange after 5 s.
    const auto client = Connect();
    for (int request = 0; request < 3; ++request) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(Post(*client, "/game/data", {})["result_code"], 1);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        std::this_thread::sleep_for(std::chrono::seconds(2));
    }
    isDone = true;
    trickle.join();
    for (const int socket : slow) close(socket);
}

TEST_F(ServerProgramTest, RefusesARequestWhoseLengthIsUnclear) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Read with the first length, the body would be a request of its own.
    const std::string hidden = "GET / HTTP/1.1\r\nHost: a\r\n\r\n";
    for (const std::string lengths :
         {"Content-Length: 0\r\nContent-Length: 28", "Content-Length: 28\r\nContent-Length: 0", "Content-Length: +28",
          "Content-Length: 28, 28"}) {
        const std::string answer =
            Exchange("POST /game/data HTTP/1.1\r\nHost: a\r\n" + lengths + "\r\n\r\n" + hidden + hidden);
        EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 400")) << lengths;
        EXPECT_THAT(answer, testing::Not(testing::HasSubstr("Third Touch game server"))) << lengths;
    }
    EXPECT_THAT(Exchange("GET / HTTP/1.1\r\nHost: a\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"),
                testing::HasSubstr("Third Touch game server"));
}

TEST_F(ServerProgramTest, BehindAProxyEachPlayerCountsAsTheAddressThatTheProxyNames) {
    ASSERT_NO_FATAL_FAILURE(Start("[limits]\nproxies = \"127.0.0.9\"\nsign_ups_per_address_per_hour = 1\n"));
    // Answers the start of the HTTP answer, or nothing.
    const auto signUp = [&](const char* source, const std::string& line, const std::string& user) {
        std::string body;
        for (const auto& [name, value] : SignUpForm(user, std::time(nullptr))) {
            body += "--b\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value + "\r\n";
        }
        body += "--b\r\nContent-Disposition: form-data; name=\"game_code\"\r\n\r\ncom.tanquel.ktro\r\n--b--\r\n";
        const std::string request = fmt::format(
            "POST /user/v2/info HTTP/1.1\r\nHost: a\r\nContent-Type: multipart/form-data; boundary=b\r\n"
            "Content-Length: {}\r\nConnection: close\r\n\r\n{}",
            body.size(), body);
        return Exchange(request, source, line).substr(0, 12);
    };
    const std::string from = "PROXY TCP4 198.51.100.1 127.0.0.1 40000 8443\r\n";
    EXPECT_EQ(signUp("127.0.0.9", from, "a"), "HTTP/1.1 200");
    EXPECT_EQ(signUp("127.0.0.9", from, "b"), "HTTP/1.1 429");
    EXPECT_EQ(signUp("127.0.0.9", "PROXY TCP6 2001:db8::1 ::1 40000 8443\r\n", "c"), "HTTP/1.1 200");
    EXPECT_EQ(signUp("127.0.0.9", "PROXY UNKNOWN\r\n", "d"), "HTTP/1.1 200");
    // The proxy must name an address, and nobody else may.
    EXPECT_EQ(signUp("127.0.0.9", "", "e"), "");
    EXPECT_EQ(signUp("127.0.0.9", "PROXY TCP4 nobody 127.0.0.1 40000 8443\r\n", "e"), "");
    EXPECT_EQ(signUp("127.0.0.10", "PROXY TCP4 198.51.100.2 127.0.0.1 40000 8443\r\n", "e"), "");
}

TEST_F(ServerProgramTest, KeepsAConnectionForAsLongAsItsClientUsesIt) {
    ASSERT_NO_FATAL_FAILURE(Start());
    int connections = 0;
    const auto client = Connect();
    client->set_socket_options([&connections](int) { ++connections; });
    for (int request = 0; request < 20; ++request) {
        EXPECT_EQ(Post(*client, "/game/data", {})["result_code"], 1);
        // A player reads what they asked for before asking again.
        if (request == 10) std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    }
    EXPECT_EQ(connections, 1);
    // The kept connection does not hold the server back from stopping.
    EXPECT_EQ(Stop(SIGTERM), 0);
}

// The seconds from the end of the handshake until the server closes a connection that then sent `bytes` (after a
// record of no data, a new key, with `isKeyRenewed`); 8 at most, and -1 without a handshake.
double SecondsUntilClosed(int socket, const std::string& bytes, bool isKeyRenewed = false) {
    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    SSL* connection = SSL_new(context);
    const timeval timeout{8, 0};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    SSL_set_fd(connection, socket);
    double seconds = -1;
    if (SSL_connect(connection) == 1) {
        const auto start = std::chrono::steady_clock::now();
        if (isKeyRenewed && SSL_key_update(connection, SSL_KEY_UPDATE_NOT_REQUESTED) == 1) SSL_do_handshake(connection);
        if (!bytes.empty()) SSL_write(connection, bytes.data(), static_cast<int>(bytes.size()));
        char buffer[256];
        while (SSL_read(connection, buffer, sizeof buffer) > 0) {
        }
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    SSL_free(connection);
    SSL_CTX_free(context);
    close(socket);
    return seconds;
}

int ThreadsOf(int pid) {
    const std::string status = ReadFile(fmt::format("/proc/{}/status", pid));
    const size_t at = status.find("Threads:");
    return at == status.npos ? -1 : std::stoi(status.substr(at + 8));
}

TEST_F(ServerProgramTest, EndsIdleAndSlowConnectionsAndHoldsManyOnAFewThreads) {
    ASSERT_NO_FATAL_FAILURE(Start("[limits]\nrequest_seconds = 2\nidle_seconds = 4\nconnections_per_address = 0\n"));
    std::vector<int> idle;
    for (int i = 0; i < 300; ++i) idle.push_back(Dial("127.0.0.8"));
    EXPECT_LT(ThreadsOf(pid), 40);
    for (const int socket : idle) close(socket);

    // Each limit may be a quarter of a second late, and the first look at it as much again.
    const double idleFor = SecondsUntilClosed(Dial(), "");
    ASSERT_GE(idleFor, 0) << "no handshake";
    EXPECT_GT(idleFor, 3);
    EXPECT_LT(idleFor, 6.5);
    // A record that carries no request does not start a request's time.
    EXPECT_GT(SecondsUntilClosed(Dial(), "", true), 3);
    for (const std::string unfinished :
         {"GET / HTTP/1.1\r\nHost: a\r\n", "POST /game/data HTTP/1.1\r\nContent-Length: 9\r\n\r\nshort"}) {
        const double seconds = SecondsUntilClosed(Dial(), unfinished);
        ASSERT_GE(seconds, 0) << "no handshake";
        EXPECT_GT(seconds, 1) << unfinished;
        EXPECT_LT(seconds, 3.5) << unfinished;
    }
    // A whole request is answered, and its connection then kept for the idle time.
    EXPECT_GT(SecondsUntilClosed(Dial(), "GET / HTTP/1.1\r\nHost: a\r\n\r\n"), 3);
}

TEST_F(ServerProgramTest, ConnectionsBeyondTheLimitWaitForOneToClose) {
    ASSERT_NO_FATAL_FAILURE(Start("[limits]\nconnections = 2\nrequest_seconds = 1\n"));
    const int first = Dial(), second = Dial();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THAT(Exchange("GET / HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n"),
                testing::HasSubstr("Third Touch game server"));
    // Only once the silent ones are cut off at their handshake's time.
    EXPECT_GT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(700));
    close(first);
    close(second);
}

TEST_F(ServerProgramTest, KeepsHttpsOwnWaysOfAskingAgainAndWaitingToSend) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const std::string form =
        "--b\r\nContent-Disposition: form-data; name=\"game_code\"\r\n\r\ncom.tanquel.ktro\r\n--b--\r\n";
    const std::string post = fmt::format(
        "POST /game/data HTTP/1.1\r\nHost: a\r\nContent-Type: multipart/form-data; boundary=b\r\nContent-Length: "
        "{}\r\nConnection: close\r\n",
        form.size());
    const std::string home = "Third Touch game server";
    // Requests sent on without waiting, more than one read of the server's takes in.
    std::string many;
    for (int i = 0; i < 2000; ++i) many += "GET / HTTP/1.1\r\nHost: a\r\n\r\n";
    many += "GET / HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n";
    struct Case {
        const char* name;
        std::vector<std::string> sent;
        std::vector<std::string> answers;
    };
    for (const Case& test : std::vector<Case>{
             {"pipelined",
              {"GET / HTTP/1.1\r\nHost: a\r\n\r\nGET / HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n"},
              {home, home}},
             {"pipelined by the thousand", {many}, std::vector<std::string>(2001, home)},
             {"kept alive by HTTP/1.0",
              {"GET / HTTP/1.0\r\nConnection: keep-alive\r\n\r\nGET / HTTP/1.0\r\n\r\n"},
              {"Connection: keep-alive\r\n", home, "Connection: close\r\n", home}},
             // The body follows once the server has asked for it.
             {"waiting to send",
              {post + "Expect: 100-continue\r\n\r\n", form},
              {"HTTP/1.1 100 Continue\r\n\r\n", R"({"result_code":1,)"}},
         }) {
        SSL_CTX* context = SSL_CTX_new(TLS_client_method());
        SSL* connection = SSL_new(context);
        const int socket = Dial();
        const timeval timeout{5, 0};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        SSL_set_fd(connection, socket);
        ASSERT_EQ(SSL_connect(connection), 1) << test.name;
        std::string answer;
        char buffer[4096];
        for (size_t step = 0; step < test.sent.size(); ++step) {
            SSL_write(connection, test.sent[step].data(), static_cast<int>(test.sent[step].size()));
            // Before the next step, what this one brings.
            const bool isLast = step + 1 == test.sent.size();
            const std::string& awaited = test.answers[step];
            for (int got; (isLast || answer.find(awaited) == answer.npos) &&
                          (got = SSL_read(connection, buffer, sizeof buffer)) > 0;) {
                answer.append(buffer, got);
            }
        }
        size_t at = 0;
        for (const std::string& expected : test.answers) {
            at = answer.find(expected, at);
            ASSERT_NE(at, answer.npos) << test.name << ": " << expected << " in " << answer;
            at += expected.size();
        }
        SSL_free(connection);
        SSL_CTX_free(context);
        close(socket);
    }
}

// The seconds until the server ends a connection, whether or not its client has read all; 8 at most.
double SecondsUntilHungUp(int socket) {
    const auto start = std::chrono::steady_clock::now();
    pollfd watched{.fd = socket, .events = POLLRDHUP, .revents = 0};
    poll(&watched, 1, 8000);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST_F(ServerProgramTest, EndsAConnectionThatOverstepsALimitBeforeOrAfterItsRequest) {
    ASSERT_NO_FATAL_FAILURE(
        Start("[limits]\nproxies = \"127.0.0.9\"\nrequest_seconds = 2\nconnections_per_address = 2\n"));
    const auto sendPlain = [](int socket, const std::string& bytes) {
        send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    };
    // Asks again and again for as long as the server takes it, and reads none of the answers.
    const auto askWithoutReading = [](int socket) {
        SSL_CTX* context = SSL_CTX_new(TLS_client_method());
        SSL* connection = SSL_new(context);
        SSL_set_fd(connection, socket);
        if (SSL_connect(connection) == 1) {
            fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
            std::string requests;
            for (int i = 0; i < 200; ++i) requests += "GET / HTTP/1.1\r\nHost: a\r\n\r\n";
            for (int refused = 0; refused < 50;) {
                if (SSL_write(connection, requests.data(), static_cast<int>(requests.size())) > 0) {
                    refused = 0;
                } else {
                    ++refused;
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
            }
        }
        // The connection stays open for the server to end.
        SSL_set_quiet_shutdown(connection, 1);
        SSL_free(connection);
        SSL_CTX_free(context);
    };
    // Shaken hands, so that the server has counted them.
    SSL_CTX* heldContext = SSL_CTX_new(TLS_client_method());
    std::vector<SSL*> held;
    for (int i = 0; i < 2; ++i) {
        held.push_back(SSL_new(heldContext));
        SSL_set_fd(held.back(), Dial("127.0.0.3"));
        ASSERT_EQ(SSL_connect(held.back()), 1);
    }
    struct Case {
        const char* name;
        const char* source;
        std::function<void(int)> act;
        double least, most;
    };
    // While the two held are young.
    for (const Case& test : std::vector<Case>{
             {"one connection too many from an address", "127.0.0.3", [](int) {}, 0, 1},
             {"a proxy's line sent slowly", "127.0.0.9", [&](int socket) { sendPlain(socket, "PROXY TCP4 198."); }, 1.5,
              3.5},
             {"a proxy's line too long", "127.0.0.9",
              [&](int socket) { sendPlain(socket, "PROXY TCP4 " + std::string(120, '1')); }, 0, 1},
             {"answers never read", "127.0.0.5", askWithoutReading, 0, 3.5},
         }) {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        const int small = 4096;
        setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        BindTo(socket, test.source);
        sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}, .sin_zero = {}};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        ASSERT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << test.name;
        test.act(socket);
        const double seconds = SecondsUntilHungUp(socket);
        EXPECT_GE(seconds, test.least) << test.name;
        EXPECT_LE(seconds, test.most) << test.name;
        close(socket);
    }
    for (SSL* connection : held) {
        close(SSL_get_fd(connection));
        SSL_free(connection);
    }
    SSL_CTX_free(heldContext);
}

TEST_F(ServerProgramTest, ARoomShowsEachMemberByTheirOwnCheckedNickname) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const auto client = Connect();
    struct Member {
        std::string token, connection;
    };
    const auto join = [&](const std::string& name, const char* order) {
        const Json signedUp = Post(*client, "/user/v2/info", SignUpForm(name, std::time(nullptr)));
        const std::string token = signedUp["user_data"]["user_token"];
        Post(*client, "/user/nick", {{"user_token", token}, {"nickname", name}});
        const std::string connection = Post(*client, "/room/connect", {{"user_token", token}})["connection"].dump();
        const Fields seat = {{"user_token", token},
                             {"connection", connection},
                             {"properties", R"({"rank":"C","type":"3"})"},
                             {"max_players", "2"}};
        Post(*client, std::string("/room/") + order, seat);
        return Member{token, connection};
    };
    const Member ann = join("Ann", "create");
    const Member bob = join("Bob", "join");
    const Fields posing = {{"user_token", bob.token},
                           {"connection", bob.connection},
                           {"nickname", "Ann\u202e"},
                           {"properties", R"({"pvpInfo":"x"})"}};
    EXPECT_EQ(Post(*client, "/room/publish", posing)["result_code"], 1);

    const Json news =
        Post(*client, "/room/poll", {{"user_token", ann.token}, {"connection", ann.connection}, {"seen", "0"}});
    ASSERT_EQ(news["changes"].size(), 1u);
    EXPECT_EQ(news["changes"][0]["nickname"], "Bob");
}

TEST_F(ServerProgramTest, AnAddressMakesAFewAccountsAnHourWhileItsPlayersStillSignIn) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const auto signUp = [this](const char* source, const std::string& user) {
        return Post(*Connect(source), "/user/v2/info", SignUpForm(user, std::time(nullptr)))["result_code"];
    };
    int made = 0;
    for (int user = 0; user < 30; ++user) made += signUp("127.0.0.3", fmt::format("u{}", user)) == 2;
    EXPECT_EQ(made, 20);
    // One who has an account signs in as ever, and another address is not held back.
    EXPECT_EQ(signUp("127.0.0.3", "u0"), 1);
    EXPECT_EQ(signUp("127.0.0.4", "v0"), 2);
}

TEST_F(ServerProgramTest, WhatAnAccountAndAnAddressMayBringToBeKeptIsBounded) {
    ASSERT_NO_FATAL_FAILURE(
        Start("[limits]\nstored_mb_per_account_per_hour = 1\nstored_mb_per_address_per_hour = 2\n"));
    const std::string save(60 * 1024, 'x');
    // Answers how many of thirty saves were taken: a megabyte's worth is 17.
    const auto saveThirty = [&](const char* source, const std::string& user) {
        const auto client = Connect(source);
        const Json signedUp = Post(*client, "/user/v2/info", SignUpForm(user, std::time(nullptr)));
        const Fields form = {
            {"user_token", signedUp["user_data"]["user_token"]}, {"game_key", "data"}, {"game_data", save}};
        int taken = 0;
        for (int i = 0; i < 30; ++i) taken += Post(*client, "/game/save", form)["result_code"] == 1;
        return taken;
    };
    EXPECT_EQ(saveThirty("127.0.0.5", "a"), 17);
    EXPECT_EQ(saveThirty("127.0.0.5", "b"), 17);
    EXPECT_EQ(saveThirty("127.0.0.5", "c"), 0);
    EXPECT_EQ(saveThirty("127.0.0.6", "d"), 17);

    // One save may not hold more than a profile needs.
    const auto client = Connect("127.0.0.7");
    const Json signedUp = Post(*client, "/user/v2/info", SignUpForm("e", std::time(nullptr)));
    const Fields huge = {{"user_token", signedUp["user_data"]["user_token"]},
                         {"game_key", "data"},
                         {"game_data", std::string(100 * 1024, 'x')}};
    EXPECT_EQ(Post(*client, "/game/save", huge)["result_code"], -9);
}

TEST_F(ServerProgramTest, TheLogStaysSmallUnderSteadyWrites) {
    if (IsOnPostgres()) GTEST_SKIP() << "of a SQLite file";
    ASSERT_NO_FATAL_FAILURE(
        Start("[limits]\nstored_mb_per_account_per_hour = 0\nstored_mb_per_address_per_hour = 0\n"));
    // Writers that overlap never leave the log a moment to start afresh.
    std::atomic<uintmax_t> largest = 0;
    {
        std::vector<std::jthread> writers;
        for (int writer = 0; writer < 8; ++writer) {
            writers.emplace_back([&, writer] {
                const auto client = Connect();
                const Json signedUp =
                    Post(*client, "/user/v2/info", SignUpForm(std::to_string(writer), std::time(nullptr)));
                const Fields form = {{"user_token", signedUp["user_data"]["user_token"]},
                                     {"game_key", "data"},
                                     {"game_data", std::string(60 * 1024, 'x')}};
                for (int save = 0; save < 800; ++save) {
                    ASSERT_EQ(Post(*client, "/game/save", form)["result_code"], 1);
                    std::error_code error;
                    const uintmax_t size = std::filesystem::file_size(folder / "server.db-wal", error);
                    for (uintmax_t seen = largest; size > seen && !largest.compare_exchange_weak(seen, size);) {
                    }
                }
            });
        }
    }
    // A few times what is kept, rather than all that was written.
    EXPECT_GT(largest, 0u) << "the log is looked for where it is";
    EXPECT_LT(largest, 32u << 20);
}

}  // namespace
