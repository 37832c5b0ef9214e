#include "backend/https/allowance.h"

#include <chrono>

#include <openssl/ssl.h>

namespace backend::allowance {
namespace {

using Clock = std::chrono::steady_clock;

// With the handshake, and the start of a body that shares a record with the head.
constexpr size_t kHeadBytes = 64 * 1024;
// Twice as long as the game waits for a whole exchange.
constexpr std::chrono::seconds kTime(10);

thread_local size_t bytesLeft = 0;
thread_local Clock::time_point deadline;

// OpenSSL calls this before and after every operation on the socket. Answering -1 fails that operation.
long Watch(BIO* socket, int operation, const char*, size_t, int, long, int result, size_t* transferred) {
    if (operation == (BIO_CB_READ | BIO_CB_RETURN) && result > 0) bytesLeft -= std::min(bytesLeft, *transferred);

    const bool isTransfer = operation == BIO_CB_READ || operation == BIO_CB_WRITE;
    const bool isSpent = operation == BIO_CB_READ && bytesLeft == 0;
    if (!isSpent && !(isTransfer && Clock::now() > deadline)) return result;
    BIO_clear_retry_flags(socket);
    return -1;
}

void WatchNewConnection(const SSL* connection, int event, int) {
    BIO* socket = SSL_get_rbio(connection);
    if (event != SSL_CB_HANDSHAKE_START || BIO_get_callback_ex(socket)) return;
    Renew();
    BIO_set_callback_ex(socket, Watch);
}

}  // namespace

void Enforce(ssl_ctx_st& context) { SSL_CTX_set_info_callback(&context, WatchNewConnection); }

void AdmitBody(size_t bytes) { bytesLeft += bytes; }

void Renew() {
    bytesLeft = kHeadBytes;
    deadline = Clock::now() + kTime;
}

}  // namespace backend::allowance
