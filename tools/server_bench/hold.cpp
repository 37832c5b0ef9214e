#include "hold.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>
#include <arpa/inet.h>
#include <fmt/format.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace hold {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kSlowByteEvery = std::chrono::seconds(2);
constexpr int kIdleThreads = 8;

std::atomic<bool> isStopping = false;

// Each its own address of the loopback network, 127.1.0.1 and on.
std::string SourceAddress(int index) {
    return fmt::format("127.{}.{}.{}", 1 + index / 65000, (index % 65000) / 250, 1 + index % 250);
}

int Dial(int port, const std::string& source) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
    inet_pton(AF_INET, source.c_str(), &address.sin_addr);
    bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    address.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return socket;
    close(socket);
    return -1;
}

std::string ClientHello(SSL_CTX& context) {
    SSL* connection = SSL_new(&context);
    SSL_set_bio(connection, BIO_new(BIO_s_mem()), BIO_new(BIO_s_mem()));
    SSL_connect(connection);
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(SSL_get_wbio(connection), &bytes);
    std::string hello(bytes, static_cast<size_t>(size));
    SSL_free(connection);
    return hello;
}

// Connections that have shaken hands and then say nothing, as a phone's that is put away. Answers how many.
int OpenIdle(SSL_CTX& context, int port, int count, std::vector<SSL*>& open) {
    std::mutex mutex;
    std::atomic<int> next = 0;
    {
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < kIdleThreads; ++thread) {
            threads.emplace_back([&] {
                for (int index; (index = next++) < count && !isStopping;) {
                    const int socket = Dial(port, SourceAddress(index));
                    if (socket < 0) continue;
                    SSL* connection = SSL_new(&context);
                    SSL_set_fd(connection, socket);
                    if (SSL_connect(connection) != 1) {
                        SSL_free(connection);
                        close(socket);
                        continue;
                    }
                    const std::lock_guard lock(mutex);
                    open.push_back(connection);
                }
            });
        }
    }
    return static_cast<int>(open.size());
}

// Connections from addresses of their own that send the opening of a handshake a byte every 2 s, and start again
// when they are cut off, until the end.
void TrickleSlow(int port, int count) {
    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    const std::string hello = ClientHello(*context);
    SSL_CTX_free(context);
    struct Slow {
        int socket = -1;
        size_t sent = 0;
    };
    std::vector<Slow> slow(static_cast<size_t>(count));
    long cutOff = 0;
    while (!isStopping) {
        const auto next = Clock::now() + kSlowByteEvery;
        int holding = 0;
        for (size_t index = 0; index < slow.size(); ++index) {
            Slow& one = slow[index];
            char answer = 0;
            if (one.socket >= 0 && (one.sent == hello.size() || recv(one.socket, &answer, 1, MSG_DONTWAIT) == 0)) {
                close(one.socket);
                one = {};
                ++cutOff;
            }
            if (one.socket < 0) one.socket = Dial(port, SourceAddress(static_cast<int>(index)));
            if (one.socket < 0) continue;
            ++holding;
            if (send(one.socket, &hello[one.sent], 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1) ++one.sent;
        }
        std::printf("slow: %d holding, %ld cut off so far\n", holding, cutOff);
        std::fflush(stdout);
        while (Clock::now() < next && !isStopping) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    for (const Slow& one : slow) {
        if (one.socket >= 0) close(one.socket);
    }
}

}  // namespace

int Run(int argc, char** argv) {
    int port = 0, idle = 0, slow = 0;
    CLI::App app("Holds connections open on a running server until SIGINT or SIGTERM.", "hold");
    app.add_option("--port", port, "The server's port on 127.0.0.1")->required();
    app.add_option("--idle", idle, "TLS connections that shake hands and then idle");
    app.add_option("--slow", slow, "Connections that send a handshake's byte every 2 s, each from its own address");
    CLI11_PARSE(app, argc, argv);

    std::signal(SIGPIPE, SIG_IGN);
    for (const int stop : {SIGINT, SIGTERM}) std::signal(stop, [](int) { isStopping = true; });
    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    std::vector<SSL*> open;
    if (idle > 0) {
        std::printf("idle: %d of %d open\n", OpenIdle(*context, port, idle, open), idle);
        std::fflush(stdout);
    }
    if (slow > 0) {
        TrickleSlow(port, slow);
    } else {
        while (!isStopping) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    for (SSL* connection : open) {
        close(SSL_get_fd(connection));
        SSL_free(connection);
    }
    SSL_CTX_free(context);
    return 0;
}

}  // namespace hold
