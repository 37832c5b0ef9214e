#include "door_load.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "backend/config.h"
#include "engine/core/crypto.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/settings.h"

namespace door_load {
namespace {

using Clock = std::chrono::steady_clock;
using Fields = std::vector<std::pair<std::string, std::string>>;

const int kClientCounts[] = {1, 16, 64, 256};
constexpr auto kLoadTime = std::chrono::seconds(5);
constexpr int kSlowConnections = 200;
constexpr auto kSlowByteEvery = std::chrono::seconds(2);
constexpr auto kSlowTime = std::chrono::seconds(20);
constexpr int kFloodSignUps = 400;
constexpr int kFloodSaves = 8;
constexpr size_t kFloodSaveBytes = 512 * 1024;
constexpr int kFloodPublishes = 16;
constexpr size_t kFloodPublishBytes = 30 * 1024;
constexpr int kFloodThreads = 8;
constexpr auto kSteadyWriteTime = std::chrono::seconds(10);
// The largest save that a server takes.
constexpr size_t kSteadySaveBytes = 60 * 1024;
// The game gives up on an exchange after this long.
constexpr int kTimeoutSeconds = 5;

std::string ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

// The real program, on a free port of 127.0.0.1, with a folder of its own.
class Server {
public:
    Server() {
        const std::string command = "echo $$; exec '" + ProgramFolder() + "/thirdtouch-server' --listen 127.0.0.1:0" +
                                    " --data-dir '" + folder.Path() + "'";
        output = popen(command.c_str(), "r");
        if (!output || std::fscanf(output, "%d Listening on 127.0.0.1:%d", &pid, &port) != 2)
            throw std::runtime_error("thirdtouch-server did not start");
    }
    ~Server() {
        kill(pid, SIGTERM);
        pclose(output);
    }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    int Port() const { return port; }
    std::string Certificate() const { return folder / "certificate.pem"; }

    double ResidentMb() const {
        std::ifstream status(fmt::format("/proc/{}/status", pid));
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
        }
        return 0;
    }
    double FileMb(const std::string& name) const {
        std::error_code error;
        const auto size = std::filesystem::file_size(folder / name, error);
        return error ? 0 : static_cast<double>(size) / (1024 * 1024);
    }
    double FolderMb() const {
        double total = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            if (entry.is_regular_file()) total += static_cast<double>(entry.file_size()) / (1024 * 1024);
        }
        return total;
    }

private:
    TemporaryFolder folder;
    FILE* output = nullptr;
    int pid = 0;
    int port = 0;
};

// Binds a socket to a source address of the loopback network.
void BindTo(int socket, const std::string& source) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
    inet_pton(AF_INET, source.c_str(), &address.sin_addr);
    bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
}

// Players come from many addresses; `source` is one of 127.0.0.0/8.
std::unique_ptr<httplib::SSLClient> Connect(const Server& server, const std::string& source = "127.0.0.1") {
    auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", server.Port());
    client->set_socket_options([source](int socket) { BindTo(socket, source); });
    client->set_ca_cert_path(server.Certificate());
    client->set_keep_alive(true);
    client->set_tcp_nodelay(true);
    client->set_connection_timeout(kTimeoutSeconds);
    client->set_read_timeout(kTimeoutSeconds);
    client->set_write_timeout(kTimeoutSeconds);
    return client;
}

// The answer's code, or 0 without a readable answer.
int Post(httplib::SSLClient& client, const std::string& path, const Fields& fields, Json* answer = nullptr) {
    httplib::MultipartFormDataItems form = {{"game_code", "com.tanquel.ktro", "", ""}};
    for (const auto& [name, value] : fields) form.push_back({name, value, "", ""});
    const httplib::Result result = client.Post(path, form);
    if (!result || result->status != 200) return 0;
    try {
        Json json = ParseJson(result->body);
        if (answer) *answer = json;
        return json["result_code"].get<int>();
    } catch (const std::exception&) {
        return 0;
    }
}

double Percentile(std::vector<double>& times, double share) {
    if (times.empty()) return 0;
    std::sort(times.begin(), times.end());
    return times[std::min(times.size() - 1, static_cast<size_t>(share * static_cast<double>(times.size())))];
}

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Each player, from an address of its own, asks for the public data as every start does, as fast as it is answered.
void Door() {
    const Server server;
    std::printf("%8s %12s %10s %10s %9s\n", "clients", "requests/s", "p50 ms", "p99 ms", "failures");
    for (const int clients : kClientCounts) {
        std::mutex mutex;
        std::vector<double> times;
        std::atomic<int> failures = 0;
        const auto end = Clock::now() + kLoadTime;
        {
            std::vector<std::jthread> players;
            for (int player = 0; player < clients; ++player) {
                players.emplace_back([&, player] {
                    std::vector<double> own;
                    const auto client = Connect(server, fmt::format("127.0.{}.{}", 1 + player / 200, 1 + player % 200));
                    while (Clock::now() < end) {
                        const auto start = Clock::now();
                        if (Post(*client, "/game/data", {}) == 1) {
                            own.push_back(MillisecondsSince(start));
                        } else {
                            ++failures;
                        }
                    }
                    const std::lock_guard lock(mutex);
                    times.insert(times.end(), own.begin(), own.end());
                });
            }
        }
        const double seconds = std::chrono::duration<double>(kLoadTime).count();
        std::printf("%8d %12.0f %10.2f %10.2f %9d\n", clients, static_cast<double>(times.size()) / seconds,
                    Percentile(times, 0.5), Percentile(times, 0.99), failures.load());
        std::fflush(stdout);
    }
}

// What a client first sends: the opening of a handshake.
std::string ClientHello(SSL_CTX& context) {
    SSL* connection = SSL_new(&context);
    BIO* in = BIO_new(BIO_s_mem());
    BIO* out = BIO_new(BIO_s_mem());
    SSL_set_bio(connection, in, out);
    SSL_connect(connection);
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(out, &bytes);
    std::string hello(bytes, static_cast<size_t>(size));
    SSL_free(connection);
    return hello;
}

// One connection from 127.0.0.2 that sends the opening of its handshake a byte at a time, and the rest of its life
// holds on. Answers whether the server ever read a byte, rather than refusing it or cutting it off at once.
bool HangOn(const std::string& hello, int port, const std::atomic<bool>& stop, std::atomic<int>& holding) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const timeval timeout{kTimeoutSeconds, 0};
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    BindTo(socket, "127.0.0.2");
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
    address.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    int sent = 0;
    if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        ++holding;
        for (const char byte : hello) {
            if (send(socket, &byte, 1, MSG_NOSIGNAL) != 1) break;
            ++sent;
            for (auto wake = Clock::now() + kSlowByteEvery; Clock::now() < wake && !stop;)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            // A cut-off connection shows as readable, with nothing to read.
            char answer = 0;
            if (stop || recv(socket, &answer, 1, MSG_DONTWAIT) == 0) break;
        }
        --holding;
    }
    close(socket);
    return sent > 1;
}

// While 200 connections hang on, one player asks ten times a second.
void Slow() {
    const Server server;
    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    const std::string hello = ClientHello(*context);
    SSL_CTX_free(context);
    std::atomic<bool> stop = false;
    std::atomic<int> holding = 0, tries = 0, refusals = 0;
    std::vector<std::jthread> slow;
    for (int i = 0; i < kSlowConnections; ++i) {
        slow.emplace_back([&] {
            while (!stop) {
                ++tries;
                if (!HangOn(hello, server.Port(), stop, holding)) {
                    ++refusals;
                    std::this_thread::sleep_for(std::chrono::milliseconds(500));
                }
            }
        });
    }
    std::this_thread::sleep_for(std::chrono::seconds(3));

    std::vector<double> times;
    int failures = 0, heldMin = kSlowConnections, heldMax = 0;
    const auto client = Connect(server);
    for (const auto end = Clock::now() + kSlowTime; Clock::now() < end;) {
        heldMin = std::min(heldMin, holding.load());
        heldMax = std::max(heldMax, holding.load());
        const auto start = Clock::now();
        if (Post(*client, "/game/data", {}) == 1) {
            times.push_back(MillisecondsSince(start));
        } else {
            ++failures;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    stop = true;
    slow.clear();
    const size_t answered = times.size();
    std::printf("slow connections open: %d to %d of %d; %d of %d cut off or refused before their second byte\n",
                heldMin, heldMax, kSlowConnections, refusals.load(), tries.load());
    std::printf("player: %zu answered, %d failed; p50 %.2f ms, p99 %.2f ms, max %.2f ms\n", answered, failures,
                Percentile(times, 0.5), Percentile(times, 0.99), Percentile(times, 1));
}

std::string Proof() {
    const backend::Config config = backend::Config::Read(
        Settings(), [](const std::string&) { return ""; }, "");
    return EncodeBase64(AesCipher::Cbc(config.proofKey, config.proofIv).Encrypt(std::to_string(std::time(nullptr))));
}

// Runs `work` for each of `count` items on a few threads.
void InParallel(int count, const std::function<void(httplib::SSLClient&, int)>& work, const Server& server) {
    std::atomic<int> next = 0;
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kFloodThreads; ++thread) {
        threads.emplace_back([&] {
            const auto client = Connect(server);
            for (int item; (item = next++) < count;) work(*client, item);
        });
    }
}

// From one address: 400 sign-ups, then as much as each account may store in saves and in a room, then one account
// saving without a pause.
void Flood() {
    const Server server;
    const double startMb = server.ResidentMb();
    // The peaks of the server's memory and of its log, all through.
    double peakMb = 0, walMax = 0;
    std::jthread sampler([&](std::stop_token stop) {
        while (!stop.stop_requested()) {
            peakMb = std::max(peakMb, server.ResidentMb());
            walMax = std::max(walMax, server.FileMb("server.db-wal"));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    std::mutex mutex;
    std::vector<std::string> tokens;
    const auto signUpStart = Clock::now();
    InParallel(
        kFloodSignUps,
        [&](httplib::SSLClient& client, int item) {
            Json answer;
            const Fields form = {{"auth_code", Proof()},
                                 {"platform", "bench"},
                                 {"user_id", fmt::format("flood{}", item)},
                                 {"user_nation", "kr"}};
            if (Post(client, "/user/v2/info", form, &answer) > 0) {
                const std::lock_guard lock(mutex);
                tokens.push_back(answer["user_data"]["user_token"]);
            }
        },
        server);
    const double signUpSeconds = MillisecondsSince(signUpStart) / 1000;

    std::atomic<int> saves = 0, publishes = 0;
    const std::string save(kFloodSaveBytes, 'x');
    const std::string properties = PrintJson(Json{{"pvpInfo", std::string(kFloodPublishBytes, 'x')}});
    InParallel(
        static_cast<int>(tokens.size()),
        [&](httplib::SSLClient& client, int item) {
            const std::string& token = tokens[item];
            for (int key = 0; key < kFloodSaves; ++key) {
                const Fields form = {{"user_token", token}, {"game_key", fmt::format("k{}", key)}, {"game_data", save}};
                saves += Post(client, "/game/save", form) == 1;
            }
            Json answer;
            if (Post(client, "/room/connect", {{"user_token", token}}, &answer) != 1) return;
            const std::string connection = std::to_string(answer["connection"].get<int64_t>());
            const Fields room = {{"user_token", token},
                                 {"connection", connection},
                                 {"properties", R"({"rank":"D","type":"3"})"},
                                 {"max_players", "2"}};
            if (Post(client, "/room/create", room) != 1) return;
            for (int change = 0; change < kFloodPublishes; ++change) {
                const Fields form = {{"user_token", token}, {"connection", connection}, {"properties", properties}};
                publishes += Post(client, "/room/publish", form) == 1;
            }
        },
        server);
    std::printf("sign-ups: %zu of %d accepted in %.1f s\n", tokens.size(), kFloodSignUps, signUpSeconds);
    std::printf("saves of 512 KB: %d accepted; room changes of 30 KB: %d accepted\n", saves.load(), publishes.load());
    std::printf("server memory: %.0f MB at the start, %.0f MB after; data folder %.1f MB\n", startMb,
                server.ResidentMb(), server.FolderMb());

    if (!tokens.empty()) {
        int steady = 0;
        const std::string steadySave(kSteadySaveBytes, 'x');
        const auto client = Connect(server);
        for (const auto end = Clock::now() + kSteadyWriteTime; Clock::now() < end;) {
            const Fields form = {{"user_token", tokens.front()}, {"game_key", "k0"}, {"game_data", steadySave}};
            steady += Post(*client, "/game/save", form) == 1;
        }
        const double seconds = std::chrono::duration<double>(kSteadyWriteTime).count();
        std::printf("steady saves of 60 KB by one account: %d accepted in %.0f s, %.1f MB/s\n", steady, seconds,
                    steady * static_cast<double>(kSteadySaveBytes) / (1 << 20) / seconds);
    }
    sampler.request_stop();
    sampler.join();
    std::printf("server memory at most %.0f MB; log at most %.1f MB, now %.1f MB; data folder %.1f MB\n", peakMb,
                walMax, server.FileMb("server.db-wal"), server.FolderMb());
}

}  // namespace

int Run(const char* mode) {
    std::signal(SIGPIPE, SIG_IGN);
    const std::string name = mode;
    if (name == "door") {
        Door();
    } else if (name == "slow") {
        Slow();
    } else if (name == "flood") {
        Flood();
    } else {
        std::fprintf(stderr, "thirdtouch-server-bench [door|slow|flood]\n");
        return 2;
    }
    return 0;
}

}  // namespace door_load
