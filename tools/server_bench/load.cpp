// Drives running servers over HTTPS with many clients at once, each sending the game's own mix of requests in turn:
// login, cloud save, score save, board range, ladder rank and room poll. A client sends its requests to the servers
// in rotation, so with several servers every player is served by all of them. "Ladder rank" is a player reading their
// own rank, as the ladder's screen does far more often than a won match claims one; claims are left to the tests
// that race them.
#include "load.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include <CLI/CLI.hpp>
#include <arpa/inet.h>
#include <fmt/format.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <nlohmann/json.hpp>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/crypto.h"
#include "engine/core/json.h"
#include "engine/core/settings.h"
#include "engine/core/strings.h"

namespace {

using Clock = std::chrono::steady_clock;
using Fields = std::vector<std::pair<std::string, std::string>>;

constexpr const char* kScoreBoard = "250311ppsm";
constexpr const char* kLadder = "250311qpn3";
constexpr int kLadderRanks = 1000;
constexpr int kRangeLength = 100;
constexpr const char* kKinds[] = {"login", "cloud save", "score save", "board range", "ladder rank", "room poll"};
constexpr int kKindCount = std::size(kKinds);

struct Options {
    std::vector<std::string> servers;
    std::string caFile;
    std::vector<int> clients = {16, 64, 256};
    int seconds = 10;
    int players = 10'000;
    std::string afterFill;
    std::vector<int> serverPids;
    int postgresqlPid = 0;
    // The cores that each side may use, where it is kept to them; 0 where unknown.
    double serverCores = 0;
    double databaseCores = 0;
    double clientCores = 0;
};

// Processor seconds that a process has spent, its threads included; with `withChildren`, also those of the children
// that it has reaped and of those that still run, as a database's connections are.
double ProcessorSeconds(int pid, bool withChildren = false) {
    static const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(file, line)) return 0;
    // After the name in parentheses, which may hold spaces: the state is field 3, utime 14 and cstime 17.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::vector<std::string> field(16);
    for (std::string& value : field) fields >> value;
    double seconds = std::stod(field[11]) + std::stod(field[12]);
    if (!withChildren) return seconds / ticks;
    seconds += std::stod(field[13]) + std::stod(field[14]);
    double children = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (name.empty() || !std::isdigit(static_cast<unsigned char>(name[0]))) continue;
        std::ifstream child(entry.path() / "stat");
        std::string childLine;
        if (!std::getline(child, childLine)) continue;
        std::istringstream childFields(childLine.substr(childLine.rfind(')') + 2));
        std::string state;
        int parent = 0;
        childFields >> state >> parent;
        if (parent == pid) children += ProcessorSeconds(std::stoi(name));
    }
    return seconds / ticks + children;
}

// What the servers, the database and these clients have spent until now.
struct Spent {
    double servers = 0;
    double database = 0;
    double clients = 0;
};

Spent SpentBy(const Options& options) {
    Spent spent{.clients = ProcessorSeconds(getpid())};
    for (const int pid : options.serverPids) spent.servers += ProcessorSeconds(pid);
    if (options.postgresqlPid) spent.database = ProcessorSeconds(options.postgresqlPid, true);
    return spent;
}

struct Address {
    std::string host;
    int port = 0;
};

Address ParseAddress(const std::string& text) {
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos) throw std::runtime_error("\"" + text + "\" is not HOST:PORT");
    return {text.substr(0, colon), std::stoi(text.substr(colon + 1))};
}

bool IsSameText(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

// The servers' certificate, which every connection checks, and TLS 1.3 alone, as the game speaks it.
SSL_CTX* TlsContext(const std::string& caFile) {
    static SSL_CTX* const context = [&caFile] {
        SSL_CTX* made = SSL_CTX_new(TLS_client_method());
        if (!made || SSL_CTX_set_min_proto_version(made, TLS1_3_VERSION) != 1 ||
            SSL_CTX_load_verify_locations(made, caFile.c_str(), nullptr) != 1)
            throw std::runtime_error("cannot trust " + caFile);
        SSL_CTX_set_verify(made, SSL_VERIFY_PEER, nullptr);
        return made;
    }();
    return context;
}

// A connection to one server that is kept from request to request, as the game keeps its own, and made again where
// the server has closed it before an answer. Each request goes out in one write, as one record.
class Link {
public:
    Link(SSL_CTX* context, Address address) : context(context), address(std::move(address)) {}
    Link(const Link&) = delete;
    ~Link() { Close(); }

    // The answer's status and body.
    std::pair<int, std::string> Post(const std::string& path, const std::string& contentType, const std::string& body) {
        request.clear();
        fmt::format_to(std::back_inserter(request),
                       "POST /{} HTTP/1.1\r\nHost: {}:{}\r\nContent-Type: {}\r\nContent-Length: {}\r\n\r\n", path,
                       address.host, address.port, contentType, body.size());
        request += body;
        for (int attempt = 1;; ++attempt) {
            const bool isKept = ssl != nullptr;
            if (!ssl) Connect();
            bool hasHeard = false;
            if (std::optional<std::pair<int, std::string>> answer = Exchange(hasHeard)) return std::move(*answer);
            Close();
            if (!isKept || hasHeard || attempt == 2) throw std::runtime_error(path + ": the connection failed");
        }
    }

private:
    void Connect() {
        addrinfo hints{};
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        if (getaddrinfo(address.host.c_str(), std::to_string(address.port).c_str(), &hints, &found) != 0 || !found)
            throw std::runtime_error("cannot find " + address.host);
        socket = ::socket(found->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const bool isConnected = socket >= 0 && connect(socket, found->ai_addr, found->ai_addrlen) == 0;
        freeaddrinfo(found);
        if (!isConnected) {
            Close();
            throw std::runtime_error(fmt::format("cannot reach {}:{}", address.host, address.port));
        }
        const int on = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        const timeval patience{.tv_sec = 30, .tv_usec = 0};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        ssl = SSL_new(context);
        in6_addr ignored;
        const bool isAddress = inet_pton(AF_INET, address.host.c_str(), &ignored) == 1 ||
                               inet_pton(AF_INET6, address.host.c_str(), &ignored) == 1;
        const bool isNamed = isAddress ? X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), address.host.c_str()) == 1
                                       : SSL_set1_host(ssl, address.host.c_str()) == 1 &&
                                             SSL_set_tlsext_host_name(ssl, address.host.c_str()) == 1;
        if (!ssl || !isNamed || SSL_set_fd(ssl, socket) != 1 || SSL_connect(ssl) != 1) {
            ERR_clear_error();
            Close();
            throw std::runtime_error(fmt::format("no TLS with {}:{}", address.host, address.port));
        }
    }

    void Close() {
        if (ssl) SSL_free(ssl);
        ssl = nullptr;
        if (socket >= 0) ::close(socket);
        socket = -1;
        received.clear();
    }

    // Nothing where the connection failed; `hasHeard` tells whether any of the answer had come by then.
    std::optional<std::pair<int, std::string>> Exchange(bool& hasHeard) {
        if (SSL_write(ssl, request.data(), static_cast<int>(request.size())) != static_cast<int>(request.size())) {
            ERR_clear_error();
            return std::nullopt;
        }
        size_t headEnd = std::string::npos;
        while ((headEnd = received.find("\r\n\r\n")) == std::string::npos) {
            if (!Take()) return std::nullopt;
            hasHeard = true;
        }
        const std::string_view head(received.data(), headEnd + 2);
        int status = 0;
        if (!head.starts_with("HTTP/1.1 ") ||
            std::from_chars(head.data() + 9, head.data() + head.size(), status).ec != std::errc())
            return std::nullopt;
        size_t length = 0;
        bool isClosing = false;
        for (size_t at = head.find("\r\n") + 2; at < head.size();) {
            const size_t end = head.find("\r\n", at);
            const std::string_view line = head.substr(at, end - at);
            at = end + 2;
            const size_t colon = line.find(':');
            if (colon == std::string_view::npos) continue;
            const std::string_view name = line.substr(0, colon);
            std::string_view value = line.substr(colon + 1);
            while (value.starts_with(' ')) value.remove_prefix(1);
            if (IsSameText(name, "content-length")) std::from_chars(value.data(), value.data() + value.size(), length);
            if (IsSameText(name, "connection") && IsSameText(value, "close")) isClosing = true;
        }
        const size_t bodyAt = headEnd + 4;
        while (received.size() < bodyAt + length) {
            if (!Take()) return std::nullopt;
        }
        std::pair<int, std::string> answer{status, received.substr(bodyAt, length)};
        received.erase(0, bodyAt + length);
        if (isClosing) Close();
        return answer;
    }

    bool Take() {
        char bytes[16 * 1024];
        const int got = SSL_read(ssl, bytes, sizeof bytes);
        if (got <= 0) {
            ERR_clear_error();
            return false;
        }
        received.append(bytes, static_cast<size_t>(got));
        return true;
    }

    SSL_CTX* const context;
    const Address address;
    int socket = -1;
    SSL* ssl = nullptr;
    std::string request;
    std::string received;
};

class Player {
public:
    Player(const Options& options, std::string userId) : userId(std::move(userId)) {
        for (const std::string& server : options.servers) {
            links.push_back(std::make_unique<Link>(TlsContext(options.caFile), ParseAddress(server)));
        }
    }

    // Throws for anything but a positive "result_code". Only an answer whose values are read is parsed: a page of a
    // board costs a parser more than the server spends answering it.
    Json Post(const std::string& path, Fields fields) { return *Send(path, fields, true); }
    void Check(const std::string& path, Fields fields) { Send(path, fields, false); }

    void LogIn(const std::string& proof) {
        token.clear();
        token = Post("user/v2/info", {{"auth_code", proof},
                                      {"platform", "bench"},
                                      {"user_id", userId},
                                      {"user_nation", "kr"}})["user_data"]["user_token"];
    }

    std::string userId;
    std::string token;
    std::string connection;
    size_t next = 0;
    std::vector<std::unique_ptr<Link>> links;

private:
    std::optional<Json> Send(const std::string& path, const Fields& fields, bool isRead) {
        // The form as the game sends it, with a boundary of its own for each request; a library's random one would
        // cost a read of the system's randomness each time.
        const std::string boundary = fmt::format("ThirdTouchBench{:016x}", ++sent);
        body.clear();
        const auto part = [&](std::string_view name, std::string_view value) {
            fmt::format_to(std::back_inserter(body),
                           "--{}\r\nContent-Disposition: form-data; name=\"{}\"\r\n\r\n{}\r\n", boundary, name, value);
        };
        part("game_code", "com.tanquel.ktro");
        if (!token.empty()) part("user_token", token);
        for (const auto& [name, value] : fields) part(name, value);
        fmt::format_to(std::back_inserter(body), "--{}--\r\n", boundary);
        Link& link = *links[next++ % links.size()];
        const auto [status, text] = link.Post(path, "multipart/form-data; boundary=" + boundary, body);
        if (status != 200) throw std::runtime_error(path + ": HTTP " + std::to_string(status));
        if (isRead) {
            Json answer = ParseJson(text);
            if (answer.at("result_code").get<int>() < 0) throw std::runtime_error(path + " answered " + text);
            return answer;
        }
        constexpr std::string_view kCode = "\"result_code\":";
        const size_t at = text.find(kCode);
        int code = -1;
        if (at != std::string::npos) {
            const char* first = text.data() + at + kCode.size();
            std::from_chars(first, text.data() + text.size(), code);
        }
        if (code < 0) throw std::runtime_error(path + " answered " + text);
        return std::nullopt;
    }

    std::string body;
    uint64_t sent = 0;
};

std::string ProofNow() {
    const Settings settings;
    const std::string key = DecodeBase64(settings.Text("server.proof_key")).value_or("");
    const std::string iv = DecodeBase64(settings.Text("server.proof_iv")).value_or("");
    return EncodeBase64(AesCipher::Cbc(key, iv).Encrypt(std::to_string(std::time(nullptr))));
}

int RoundOf(Player& player, const char* board) {
    return player.Post("leaderboard/info", {{"lb_code", board}})["lb_data"]["round"];
}

// Runs `work(index)` for every index below `count` on `threads` threads.
void InParallel(int count, int threads, const std::function<void(int)>& work) {
    std::atomic<int> taken = 0;
    std::vector<std::jthread> running;
    std::atomic<bool> failed = false;
    std::string failure;
    std::mutex mutex;
    for (int thread = 0; thread < threads; ++thread) {
        running.emplace_back([&] {
            for (int index; !failed && (index = taken++) < count;) {
                try {
                    work(index);
                } catch (const std::exception& error) {
                    const std::lock_guard lock(mutex);
                    failure = error.what();
                    failed = true;
                }
            }
        });
    }
    running.clear();
    if (failed) throw std::runtime_error(failure);
}

// A board of `players` scores, so that a range reads from a full board.
void FillBoard(const Options& options, int round) {
    InParallel(options.players, 32, [&](int index) {
        Player player(options, "board" + std::to_string(index));
        // A proof lasts two minutes, and a slow server may take longer for the whole board.
        player.LogIn(ProofNow());
        player.Check("leaderboard/v2/save",
                     {{"lb_code", kScoreBoard}, {"round", std::to_string(round)}, {"score", std::to_string(index)}});
    });
}

struct Figures {
    double seconds = 0;
    Spent spent;
    int64_t failures = 0;
    std::string firstFailure;
    std::vector<double> latencies[kKindCount];
};

double Percentile(std::vector<double>& sorted, double share) {
    if (sorted.empty()) return 0;
    return sorted[std::min(sorted.size() - 1, static_cast<size_t>(share * static_cast<double>(sorted.size())))];
}

Figures Drive(const Options& options, int clientCount, int scoreRound, int ladderRound) {
    std::vector<std::unique_ptr<Player>> players;
    for (int index = 0; index < clientCount; ++index) {
        players.push_back(std::make_unique<Player>(options, "client" + std::to_string(index)));
    }
    const std::string proof = ProofNow();
    InParallel(clientCount, std::min(clientCount, 32), [&](int index) {
        Player& player = *players[index];
        // A server may close a kept connection just as it is used again; that costs a try, not the run.
        for (int attempt = 1;; ++attempt) {
            try {
                player.LogIn(proof);
                player.connection = player.Post("room/connect", {})["connection"].dump();
                // A room of its own, so that the client polls a room that stays open.
                player.Check("room/create", {{"connection", player.connection},
                                             {"properties", R"({"rank":"bench","type":")" + player.userId + "\"}"},
                                             {"max_players", "2"}});
                // A rank of its own to read back; claiming a rank already held changes nothing.
                player.Check("leaderboard/v2/replace", {{"lb_code", kLadder},
                                                        {"round", std::to_string(ladderRound)},
                                                        {"rank", std::to_string(1 + index % kLadderRanks)},
                                                        {"user_data", "team"}});
                return;
            } catch (const std::exception&) {
                if (attempt == 3) throw;
            }
        }
    });

    std::atomic<bool> isRunning = true;
    std::atomic<int64_t> failures = 0;
    std::mutex mutex;
    Figures figures;
    const Spent before = SpentBy(options);
    const auto started = Clock::now();
    {
        std::vector<std::jthread> threads;
        for (int index = 0; index < clientCount; ++index) {
            threads.emplace_back([&, index] {
                Player& player = *players[index];
                std::mt19937 random(index);
                std::vector<double> latencies[kKindCount];
                const std::string proof = ProofNow();
                const std::string save(4000, 'x');
                for (int kind = index % kKindCount; isRunning; kind = (kind + 1) % kKindCount) {
                    const auto start = Clock::now();
                    try {
                        switch (kind) {
                            case 0: player.LogIn(proof); break;
                            case 1: player.Check("game/save", {{"game_key", "data"}, {"game_data", save}}); break;
                            case 2:
                                player.Check("leaderboard/v2/save", {{"lb_code", kScoreBoard},
                                                                     {"round", std::to_string(scoreRound)},
                                                                     {"score", std::to_string(random() % 100'000)}});
                                break;
                            case 3: {
                                const int first = 1 + static_cast<int>(random() % std::max(1, options.players));
                                player.Check("leaderboard/v2/range",
                                             {{"lb_code", kScoreBoard},
                                              {"rank_start", std::to_string(first)},
                                              {"rank_end", std::to_string(first + kRangeLength - 1)}});
                                break;
                            }
                            case 4: {
                                const Json own =
                                    player.Post("leaderboard/v2/get",
                                                {{"lb_code", kLadder}, {"round", std::to_string(ladderRound)}});
                                if (!own["rank_info"].contains("rank")) throw std::runtime_error("no ladder rank held");
                                break;
                            }
                            default: player.Check("room/poll", {{"connection", player.connection}, {"seen", "0"}});
                        }
                    } catch (const std::exception& error) {
                        if (failures++ == 0) {
                            const std::lock_guard lock(mutex);
                            figures.firstFailure = error.what();
                        }
                        continue;
                    }
                    latencies[kind].push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                }
                const std::lock_guard lock(mutex);
                for (int kind = 0; kind < kKindCount; ++kind) {
                    figures.latencies[kind].insert(figures.latencies[kind].end(), latencies[kind].begin(),
                                                   latencies[kind].end());
                }
            });
        }
        std::this_thread::sleep_for(std::chrono::seconds(options.seconds));
        isRunning = false;
    }
    figures.seconds = std::chrono::duration<double>(Clock::now() - started).count();
    const Spent after = SpentBy(options);
    figures.spent = {after.servers - before.servers, after.database - before.database, after.clients - before.clients};
    figures.failures = failures;
    return figures;
}

void Print(const Options& options, int clientCount, Figures& figures) {
    std::vector<double> all;
    std::string byKind;
    for (int kind = 0; kind < kKindCount; ++kind) {
        std::vector<double>& latencies = figures.latencies[kind];
        std::sort(latencies.begin(), latencies.end());
        all.insert(all.end(), latencies.begin(), latencies.end());
        byKind += fmt::format("  {} {:.1f}", kKinds[kind], Percentile(latencies, 0.99));
    }
    std::sort(all.begin(), all.end());
    std::printf("clients %4d   %8.0f requests/s   p50 %6.2f ms   p99 %6.2f ms   failed %lld\n", clientCount,
                static_cast<double>(all.size()) / figures.seconds, Percentile(all, 0.5), Percentile(all, 0.99),
                static_cast<long long>(figures.failures));
    std::printf("             p99 by request (ms):%s\n", byKind.c_str());
    const double requests = static_cast<double>(std::max<size_t>(all.size(), 1));
    if (!options.serverPids.empty()) {
        std::printf("             processor a request (ms): servers %.3f", figures.spent.servers * 1000 / requests);
        if (options.postgresqlPid) std::printf("   PostgreSQL %.3f", figures.spent.database * 1000 / requests);
        // Clients starved of processor on a busy machine bound the rate as surely as a server would.
        std::printf("   clients %.3f\n", figures.spent.clients * 1000 / requests);
        // Whichever side keeps its cores busiest is what bounds the rate.
        const struct {
            const char* name;
            double spent;
            double cores;
        } sides[] = {{"servers", figures.spent.servers, options.serverCores},
                     {"PostgreSQL", options.postgresqlPid ? figures.spent.database : -1, options.databaseCores},
                     {"clients", figures.spent.clients, options.clientCores}};
        std::string busy;
        const char* busiest = nullptr;
        double most = 0;
        for (const auto& side : sides) {
            if (side.spent < 0) continue;
            const double used = side.spent / figures.seconds;
            busy += fmt::format("   {} {:.2f}", side.name, used);
            if (side.cores <= 0) continue;
            busy += fmt::format(" of {:g}", side.cores);
            if (used / side.cores > most) {
                most = used / side.cores;
                busiest = side.name;
            }
        }
        std::printf("             cores busy:%s", busy.c_str());
        if (busiest) std::printf("   (%s the busiest, at %.0f %%)", busiest, most * 100);
        std::printf("\n");
    }
    if (figures.failures) std::printf("             first failure: %s\n", figures.firstFailure.c_str());
    std::fflush(stdout);
}

}  // namespace

int RunLoad(int argc, char** argv) {
    // A server that closes a connection must not end the run.
    std::signal(SIGPIPE, SIG_IGN);
    Options options;
    CLI::App app("Drives running game servers with the game's mix of requests.", "thirdtouch-server-bench load");
    app.add_option("--server", options.servers, "HOST:PORT of a server; repeat it for several")->required();
    app.add_option("--ca", options.caFile, "The servers' certificate")->required();
    app.add_option("--clients", options.clients, "How many clients at once, for each run")->delimiter(',');
    app.add_option("--seconds", options.seconds, "How long each run lasts")->capture_default_str();
    app.add_option("--players", options.players, "How many scores the board holds")->capture_default_str();
    app.add_option("--after-fill", options.afterFill, "A shell command to run once the board is full");
    app.add_option("--server-pid", options.serverPids,
                   "A server's process, whose processor time is counted; repeat it");
    app.add_option("--postgresql-pid", options.postgresqlPid,
                   "PostgreSQL's first process, whose processor time and its connections' are counted");
    app.add_option("--server-cores", options.serverCores, "The cores that the servers are kept to, in all");
    app.add_option("--database-cores", options.databaseCores, "The cores that PostgreSQL is kept to");
    app.add_option("--client-cores", options.clientCores, "The cores that these clients are kept to");
    CLI11_PARSE(app, argc, argv);

    Player setup(options, "setup");
    setup.LogIn(ProofNow());
    const int scoreRound = RoundOf(setup, kScoreBoard);
    const int ladderRound = RoundOf(setup, kLadder);
    FillBoard(options, scoreRound);
    if (!options.afterFill.empty() && std::system(options.afterFill.c_str()) != 0) {
        throw std::runtime_error("\"" + options.afterFill + "\" failed");
    }
    for (const int clientCount : options.clients) {
        Figures figures = Drive(options, clientCount, scoreRound, ladderRound);
        Print(options, clientCount, figures);
    }
    return 0;
}
