#include "backend/https/allowance.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>

#include "backend/https/peer_address.h"
#include "engine/core/strings.h"

namespace backend {
namespace {

using Clock = std::chrono::steady_clock;

// With the handshake, and the start of a body that shares a record with the head.
constexpr size_t kHeadBytes = 64 * 1024;

struct Connection {
    Allowance* owner = nullptr;
    std::string address;
    int socket = -1;
    bool isRefused = false;
    bool isEnding = false;
    std::chrono::seconds requestTime{};
    size_t bytesLeft = 0;
    // Unset while the connection waits for a request: idle time is the library's keep-alive limit.
    std::optional<Clock::time_point> requestDeadline;
    Clock::time_point answerDeadline;
};

thread_local Connection current;

int OwnerIndex() {
    static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return index;
}

// Closing a socket with unread bytes resets the connection, and the peer loses the answer that it has not read yet.
// So the answer is followed by the end of the stream, and what the peer still sends is read and dropped for a while.
void Linger(int socket) {
    constexpr int kLingerMilliseconds = 1000;
    ::shutdown(socket, SHUT_WR);
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(kLingerMilliseconds);
    char dropped[4096];
    for (pollfd wait{.fd = socket, .events = POLLIN, .revents = 0}; Clock::now() < end;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        if (poll(&wait, 1, static_cast<int>(left.count()) + 1) <= 0) break;
        if (recv(socket, dropped, sizeof dropped, 0) <= 0) break;
    }
}

// OpenSSL calls this before and after every operation on the socket. Answering -1 fails that operation.
long Watch(BIO* socket, int operation, const char*, size_t, int, long, int result, size_t* transferred) {
    const Clock::time_point now = Clock::now();
    if (operation == (BIO_CB_READ | BIO_CB_RETURN) && result > 0) {
        if (!current.requestDeadline) current.requestDeadline = now + current.requestTime;
        current.bytesLeft -= std::min(current.bytesLeft, *transferred);
    }

    const bool isRead = operation == BIO_CB_READ, isWrite = operation == BIO_CB_WRITE;
    // The library would wait for a further request before it reads again.
    if (current.isEnding && operation == (BIO_CB_WRITE | BIO_CB_RETURN)) ::shutdown(current.socket, SHUT_RD);
    if (current.isEnding && isRead) {
        Linger(current.socket);
        current.isRefused = true;
    }
    const bool isSpent = isRead && current.bytesLeft == 0;
    const bool isLate = (isRead && current.requestDeadline && now > *current.requestDeadline) ||
                        (isWrite && now > current.answerDeadline);
    if (!isSpent && !isLate && !(current.isRefused && (isRead || isWrite))) return result;
    BIO_clear_retry_flags(socket);
    return -1;
}

// "PROXY TCP4 FROM TO FROM-PORT TO-PORT", or "PROXY UNKNOWN" for a connection of the proxy's own. It is read a byte
// at a time, so that not one byte of the handshake after it is taken. Nothing for a line that is not one.
std::optional<std::string> ForwardedAddress(int socket, const std::string& proxy, Clock::time_point deadline) {
    constexpr size_t kMaxLine = 107;
    std::string line;
    while (!line.ends_with("\r\n")) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd wait{.fd = socket, .events = POLLIN, .revents = 0};
        char letter = 0;
        if (line.size() == kMaxLine || left.count() <= 0 || poll(&wait, 1, static_cast<int>(left.count()) + 1) <= 0 ||
            recv(socket, &letter, 1, MSG_DONTWAIT) != 1) {
            return std::nullopt;
        }
        line += letter;
    }
    const std::vector<std::string_view> words = Words(line);
    if (words.size() >= 2 && words[0] == "PROXY" && words[1] == "UNKNOWN") return proxy;
    if (words.size() != 6 || words[0] != "PROXY" || (words[1] != "TCP4" && words[1] != "TCP6")) return std::nullopt;
    std::string address = PeerAddress(std::string(words[2]));
    if (address.empty()) return std::nullopt;
    return address;
}

}  // namespace

void Allowance::WatchNewConnection(const SSL* connection, int event, int) {
    BIO* socket = SSL_get_rbio(connection);
    if (event != SSL_CB_HANDSHAKE_START || BIO_get_callback_ex(socket)) return;
    auto* owner = static_cast<Allowance*>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(connection), OwnerIndex()));
    current = {.socket = SSL_get_fd(connection), .requestTime = std::chrono::seconds(owner->limits.requestSeconds)};
    std::optional<std::string> address = PeerAddress(current.socket);
    if (std::ranges::find(owner->limits.proxies, *address) != owner->limits.proxies.end()) {
        address = ForwardedAddress(current.socket, *address, Clock::now() + current.requestTime);
    }
    if (address && owner->TakeSeat(*address, current.socket)) {
        current.address = *address;
        current.owner = owner;
    } else {
        current.isRefused = true;
    }
    Renew();
    BIO_set_callback_ex(socket, Watch);
}

void Allowance::Enforce(ssl_ctx_st& context) {
    SSL_CTX_set_ex_data(&context, OwnerIndex(), this);
    SSL_CTX_set_info_callback(&context, WatchNewConnection);
}

void Allowance::HangUpAll() {
    const std::lock_guard lock(mutex);
    for (const int socket : sockets) ::shutdown(socket, SHUT_RDWR);
}

void Allowance::AdmitBody(size_t bytes) { current.bytesLeft += bytes; }

void Allowance::Renew() {
    current.bytesLeft = kHeadBytes;
    current.requestDeadline.reset();
    current.answerDeadline = Clock::now() + current.requestTime;
}

void Allowance::EndAfterAnswer() { current.isEnding = true; }

const std::string& Allowance::Address() { return current.address; }

void Allowance::EndConnection() {
    if (current.owner) current.owner->FreeSeat(current.address, current.socket);
    current = {};
}

bool Allowance::TakeSeat(const std::string& address, int socket) {
    const std::lock_guard lock(mutex);
    int& taken = seatsTaken[address];
    if (limits.connectionsPerAddress > 0 && taken >= limits.connectionsPerAddress) {
        if (taken == 0) seatsTaken.erase(address);
        return false;
    }
    ++taken;
    sockets.insert(socket);
    return true;
}

void Allowance::FreeSeat(const std::string& address, int socket) {
    const std::lock_guard lock(mutex);
    if (--seatsTaken[address] <= 0) seatsTaken.erase(address);
    sockets.erase(socket);
}

}  // namespace backend
