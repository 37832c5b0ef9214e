#include "backend/https/https_door.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <deque>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <semaphore>
#include <thread>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <fmt/format.h>
#include <malloc.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sched.h>
#include <sys/socket.h>

#include "backend/game_server.h"
#include "backend/https/form.h"
#include "backend/https/peer_address.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace backend {
namespace {

template <class Number>
void AppendNumber(std::string& out, Number number) {
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

namespace asio = boost::asio;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using ErrorCode = boost::system::error_code;

constexpr size_t kMaxBodyBytes = 1024 * 1024;
// A body that is somewhat too large is read to its end and thrown away, so that its sender hears the refusal.
constexpr size_t kMaxReadBytes = 4 * kMaxBodyBytes;
constexpr size_t kHeadBytes = 64 * 1024;
constexpr size_t kMaxFields = 16;
constexpr size_t kMaxPath = 64;
constexpr size_t kReadBytes = 16 * 1024;
// Room before an answer's body for its head, which is never longer.
constexpr size_t kHeadRoom = 256;
// "PROXY TCP6 " and two full IPv6 addresses and ports.
constexpr size_t kMaxProxyLine = 107;
// Players who arrive together wait in it for their turn to be accepted, rather than try again a second later.
constexpr int kBacklog = 1024;
constexpr int kMostLoops = 8;
// How often deadlines are looked at: a limit of seconds may be a quarter of one late.
constexpr auto kSweepEvery = std::chrono::milliseconds(250);
constexpr auto kLinger = std::chrono::seconds(1);
constexpr auto kAcceptAgain = std::chrono::milliseconds(100);
// Once this many fewer connections are open than at the most, the memory that they held goes back to the system.
constexpr int kClosedToGiveBack = 256;
constexpr Clock::time_point kNever = Clock::time_point::max();

struct FreeSsl {
    void operator()(SSL* ssl) const { SSL_free(ssl); }
    void operator()(SSL_CTX* context) const { SSL_CTX_free(context); }
};

int CoresOfThisProcess() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    return sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 1;
}

std::unique_ptr<SSL_CTX, FreeSsl> TlsContext(const CertificateFiles& files) {
    std::unique_ptr<SSL_CTX, FreeSsl> context(SSL_CTX_new(TLS_server_method()));
    if (!context) throw Error("OpenSSL could not start");
    SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION);
    SSL_CTX_set_options(context.get(), SSL_OP_NO_COMPRESSION | SSL_OP_NO_RENEGOTIATION);
    SSL_CTX_set_mode(context.get(), SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    // A record's head and body, and whatever follows, taken from what was received at once rather than one by one.
    SSL_CTX_set_read_ahead(context.get(), 1);
    if (SSL_CTX_use_certificate_chain_file(context.get(), files.certificate.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(context.get(), files.key.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(context.get()) != 1) {
        ERR_clear_error();
        throw Error("{} and {} are not a certificate and its key", files.certificate, files.key);
    }
    return context;
}

// "PROXY TCP4 FROM TO FROM-PORT TO-PORT", or "PROXY UNKNOWN" for a connection of the proxy's own. Empty for a line
// that is not one.
std::string ForwardedAddress(std::string_view line, const std::string& proxy) {
    const std::vector<std::string_view> words = Words(line);
    if (words.size() >= 2 && words[0] == "PROXY" && words[1] == "UNKNOWN") return proxy;
    if (words.size() != 6 || words[0] != "PROXY" || (words[1] != "TCP4" && words[1] != "TCP6")) return "";
    return PeerAddress(std::string(words[2]));
}

// Two lengths, or one that is not a plain number, would let a proxy in front and this server read where a request
// ends differently: what one takes for a body, the other would take for a further request.
bool HasPlainLength(const http::fields& head) {
    const auto [first, end] = head.equal_range(http::field::content_length);
    return std::all_of(first, end, [&first](const auto& field) {
        const std::string_view value = field.value();
        return !value.empty() && value == first->value() &&
               std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; });
    });
}

// The size limit only holds for a body whose length is announced and that is not packed.
bool IsBounded(const http::request<http::string_body>& head) {
    if (head.count(http::field::transfer_encoding) || head.count(http::field::content_encoding)) return false;
    if (!HasPlainLength(head)) return false;
    return head.method() == http::verb::get ||
           (head.method() == http::verb::post && head.count(http::field::content_length));
}

Response Malformed() {
    return {.status = 400, .body = fmt::format(R"({{"result_code":{}}})", static_cast<int>(Code::BadRequest))};
}

class Connection;

// The threads that answer requests with the store, as many as it has connections. A request goes to a worker that
// waits for one and wakes that one alone; a worker that finishes takes whatever waits before it sleeps again, so that
// at a busy time a request wakes no thread at all.
class Workers {
public:
    explicit Workers(size_t count) {
        for (size_t index = 0; index < count; ++index) {
            Worker& worker = *all.emplace_back(std::make_unique<Worker>());
            worker.thread = std::thread([this, &worker] { Run(worker); });
        }
    }
    Workers(const Workers&) = delete;
    ~Workers() { Join(); }

    void Post(std::shared_ptr<Connection> connection) {
        std::unique_lock lock(mutex);
        if (idle.empty()) {
            waiting.push_back(std::move(connection));
            return;
        }
        Worker& worker = *idle.back();
        idle.pop_back();
        worker.job = std::move(connection);
        lock.unlock();
        worker.wake.release();
    }

    // Giving memory back to the system takes a while, which is better spent on a worker than on a loop.
    void GiveBackMemory() {
        isTrimWanted = true;
        std::unique_lock lock(mutex);
        if (idle.empty()) return;
        Worker& worker = *idle.back();
        idle.pop_back();
        lock.unlock();
        worker.wake.release();
    }

    // Runs what waits, then ends the threads.
    void Join() {
        {
            const std::lock_guard lock(mutex);
            isStopping = true;
            for (Worker* worker : idle) worker->wake.release();
            idle.clear();
        }
        for (const auto& worker : all) {
            if (worker->thread.joinable()) worker->thread.join();
        }
    }

private:
    struct Worker {
        std::binary_semaphore wake{0};
        std::shared_ptr<Connection> job;
        std::thread thread;
    };

    void Run(Worker& worker);

    std::mutex mutex;
    std::deque<std::shared_ptr<Connection>> waiting;
    std::vector<Worker*> idle;
    bool isStopping = false;
    std::atomic<bool> isTrimWanted = false;
    std::vector<std::unique_ptr<Worker>> all;
};

// A thread and the connections that it serves, each from its accepting to its closing.
struct Loop {
    Connection* first = nullptr;
    asio::io_context context{1};
    asio::steady_timer sweep{context};
    std::thread thread;
};

struct Door {
    Door(GameServer& server, const std::string& host, int port, const CertificateFiles& files,
         const DoorLimits& limits);
    ~Door();

    void Accept();
    bool TakeSeat(const std::string& address);
    // `seat`: the address that held the connection, if any.
    void Closed(const std::string* seat);
    void Sweep(Loop& loop);
    void GiveBackMemory();

    GameServer& server;
    const DoorLimits limits;
    const std::unique_ptr<SSL_CTX, FreeSsl> tls;
    std::mutex mutex;
    std::map<std::string, int> seatsTaken;
    int open = 0;
    int mostOpen = 0;
    bool isAcceptPaused = false;
    bool isStopping = false;
    Workers workers;
    std::vector<std::unique_ptr<Loop>> loops;
    tcp::acceptor acceptor;
    asio::steady_timer acceptAgain;
    size_t nextLoop = 0;
};

// One peer's connection, which reads a request, has it answered on the workers and sends the answer, again and
// again. It runs on its loop's thread alone but for the answer's making.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Door& door, Loop& loop, tcp::socket accepted)
        : door(door), loop(loop), socket(std::move(accepted)), direct(PeerAddress(socket.native_handle())) {}
    ~Connection() {
        if (previous) previous->next = next;
        if (next) next->previous = previous;
        if (loop.first == this) loop.first = next;
        ssl.reset();
        door.Closed(isSeated ? &address : nullptr);
    }
    Connection(const Connection&) = delete;

    void Start() {
        next = loop.first;
        if (next) next->previous = this;
        loop.first = this;
        deadline = Clock::now() + std::chrono::seconds(door.limits.requestSeconds);
        if (std::ranges::find(door.limits.proxies, direct) != door.limits.proxies.end()) return ReadProxyLine();
        if (TakeSeat(direct)) Handshake();
    }

    // Nothing is kept for a connection that waits for a request, however many there are: TLS's buffers alone would
    // take 34 KB of each. Yet they are not given back after each request either, for the allocator tidies up before
    // each block that large.
    void Rest() {
        if (!isWaiting) return;
        // A read that waits holds its buffer; it ends, and a wait for the socket that holds none takes its place.
        if (isReading) {
            isResting = true;
            ErrorCode ignored;
            socket.cancel(ignored);
            return;
        }
        buffer.shrink_to_fit();
        std::string().swap(out);
        // The memory that took the last request's bytes grew to hold them.
        if (hasReceived && BIO_ctrl_pending(SSL_get_rbio(ssl.get())) == 0) {
            if (BIO* const fresh = ReceivedBytes()) {
                SSL_set0_rbio(ssl.get(), fresh);
                hasReceived = false;
            }
        }
        // Only fails for buffers in use, which the next look may find free.
        if (SSL_free_buffers(ssl.get()) != 1) return;
    }

    // Past its deadline: whatever it waits for ends it.
    void Expire() {
        isExpired = true;
        ErrorCode ignored;
        socket.cancel(ignored);
        if (holdBack) holdBack->cancel();
    }

    // On a worker: the request that `Dispatch` left, whose answer goes back to the loop.
    void Answer(std::shared_ptr<Connection> self) {
        Response response = door.server.Handle(pending, kHeadRoom);
        pending = {};
        asio::post(loop.context, [self = std::move(self), response = std::move(response)]() mutable {
            self->HoldBack(std::move(response));
        });
    }

    Clock::time_point deadline = kNever;
    Connection* previous = nullptr;
    Connection* next = nullptr;

private:
    using Step = void (Connection::*)();

    void Await(tcp::socket::wait_type type, Step step) {
        socket.async_wait(type, [self = shared_from_this(), step](const ErrorCode& error) {
            if (!error && !self->isExpired) ((*self).*step)();
        });
    }
    // What the peer sent goes to TLS through memory, so that a read of the socket is one that waits for bytes and
    // takes them as they come: a wait for the socket to be readable, and then a read, would cost a call more.
    static BIO* ReceivedBytes() {
        BIO* const bytes = BIO_new(BIO_s_mem());
        // Empty is "not yet", not the end.
        if (bytes) BIO_set_mem_eof_return(bytes, -1);
        return bytes;
    }

    // Reads what has come, or waits for it, then goes on with `step`.
    void Receive(Step step) {
        if (!inbox) inbox.reset(new char[kReadBytes]);
        isReading = true;
        socket.async_read_some(asio::buffer(inbox.get(), kReadBytes), [self = shared_from_this(), step](
                                                                          const ErrorCode& error, size_t got) {
            Connection& connection = *self;
            connection.isReading = false;
            if (error == asio::error::operation_aborted && connection.isResting && !connection.isExpired) {
                connection.isResting = false;
                connection.inbox.reset();
                connection.Rest();
                return connection.Await(tcp::socket::wait_read, step);
            }
            connection.isResting = false;
            if (error || connection.isExpired) return;
            if (BIO_write(SSL_get_rbio(connection.ssl.get()), connection.inbox.get(), static_cast<int>(got)) !=
                static_cast<int>(got))
                return;
            connection.hasReceived = true;
            (connection.*step)();
        });
    }

    // After an operation of OpenSSL's that has not finished.
    void AwaitTls(int result, Step step) {
        const int fault = SSL_get_error(ssl.get(), result);
        if (fault == SSL_ERROR_WANT_READ) return Receive(step);
        if (fault == SSL_ERROR_WANT_WRITE) return Await(tcp::socket::wait_write, step);
        // The peer has gone, or sent what is not TLS: the connection ends with this last reference.
        ERR_clear_error();
    }

    bool TakeSeat(const std::string& seat) {
        if (seat.empty() || !door.TakeSeat(seat)) return false;
        address = seat;
        isSeated = true;
        return true;
    }

    // It is taken a few bytes at a time, so that not one byte of the handshake after it is.
    void ReadProxyLine() {
        char bytes[kMaxProxyLine];
        const ssize_t seen = recv(socket.native_handle(), bytes, kMaxProxyLine - proxyLine.size(), MSG_PEEK);
        if (seen < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return Await(tcp::socket::wait_read, &Connection::ReadProxyLine);
        if (seen <= 0) return;
        size_t taken = 0;
        while (taken < static_cast<size_t>(seen) && !proxyLine.ends_with("\r\n")) proxyLine += bytes[taken++];
        recv(socket.native_handle(), bytes, taken, 0);
        if (!proxyLine.ends_with("\r\n")) {
            if (proxyLine.size() < kMaxProxyLine) Await(tcp::socket::wait_read, &Connection::ReadProxyLine);
            return;
        }
        if (TakeSeat(ForwardedAddress(proxyLine, direct))) Handshake();
    }

    void Handshake() {
        if (!ssl) {
            ssl.reset(SSL_new(door.tls.get()));
            if (!ssl) return;
            BIO* const received = ReceivedBytes();
            BIO* const sent = BIO_new_socket(socket.native_handle(), BIO_NOCLOSE);
            if (!received || !sent) {
                BIO_free(received);
                BIO_free(sent);
                return;
            }
            SSL_set_bio(ssl.get(), received, sent);
            SSL_set_accept_state(ssl.get());
        }
        const int result = SSL_do_handshake(ssl.get());
        if (result == 1) return AwaitRequest();
        AwaitTls(result, &Connection::Handshake);
    }

    void AwaitRequest() {
        deadline = Clock::now() + std::chrono::seconds(door.limits.idleSeconds);
        // A request already here starts from the loop, not from this call: requests sent one after another without
        // waiting for their answers would otherwise each add to the stack, until it overflowed.
        if (buffer.size() > 0 || SSL_has_pending(ssl.get()) || BIO_ctrl_pending(SSL_get_rbio(ssl.get())) > 0) {
            asio::post(loop.context, [self = shared_from_this()] {
                if (!self->isExpired) self->StartRequest();
            });
            return;
        }
        isWaiting = true;
        Receive(&Connection::StartRequest);
    }

    void StartRequest() {
        isWaiting = false;
        // A wake-up may bring no byte of a request (a TLS record of no data), so the idle time runs on until one does.
        isRequestBegun = buffer.size() > 0;
        if (isRequestBegun) deadline = Clock::now() + std::chrono::seconds(door.limits.requestSeconds);
        parser.emplace();
        parser->header_limit(kHeadBytes);
        // The parser refuses a longer body as soon as its length is announced, before keeping a byte of it.
        parser->body_limit(kMaxBodyBytes);
        isHeadChecked = false;
        Read();
    }

    void Read() {
        while (true) {
            ErrorCode error = http::error::need_more;
            if (buffer.size() > 0) {
                error = {};
                const size_t used = parser->put(buffer.data(), error);
                buffer.consume(used);
                if (!error && used == 0 && !parser->is_done()) error = http::error::need_more;
            }
            if (error == http::error::body_limit) return DiscardBody();
            if (error && error != http::error::need_more) return Reply(Malformed(), true);
            if (parser->is_header_done() && !isHeadChecked) {
                isHeadChecked = true;
                // Where an unbounded request ends is unknown, so whatever follows cannot be told from its body.
                if (!IsBounded(parser->get())) return Reply(Malformed(), true);
                if (!parser->is_done() && boost::beast::iequals(parser->get()[http::field::expect], "100-continue")) {
                    out = "HTTP/1.1 100 Continue\r\n\r\n";
                    written = 0;
                    afterWrite = &Connection::Read;
                    return Write();
                }
            }
            if (parser->is_done()) return Dispatch();
            if (error != http::error::need_more) continue;

            const asio::mutable_buffer space = buffer.prepare(kReadBytes);
            const int got = SSL_read(ssl.get(), space.data(), static_cast<int>(space.size()));
            if (got <= 0) {
                // Still no byte of a request: it waits as an idle connection does, whose buffers may go back.
                if (!isRequestBegun && SSL_get_error(ssl.get(), got) == SSL_ERROR_WANT_READ) {
                    isWaiting = true;
                    return Receive(&Connection::StartRequest);
                }
                return AwaitTls(got, &Connection::Read);
            }
            buffer.commit(static_cast<size_t>(got));
            if (!isRequestBegun) {
                isRequestBegun = true;
                deadline = Clock::now() + std::chrono::seconds(door.limits.requestSeconds);
            }
        }
    }

    // The buffer holds what came after the head. A sender that waits to be told to go on is told at once.
    void DiscardBody() {
        const http::request<http::string_body>& head = parser->get();
        const std::string_view announced = head[http::field::content_length];
        size_t length = 0;
        const auto [end, fault] = std::from_chars(announced.data(), announced.data() + announced.size(), length);
        const bool isWaitingToSend = boost::beast::iequals(head[http::field::expect], "100-continue");
        toDiscard = fault != std::errc() || end != announced.data() + announced.size() || length > kMaxReadBytes ||
                            isWaitingToSend
                        ? 0
                        : length;
        parser.reset();
        Discard();
    }

    void Discard() {
        while (true) {
            const size_t dropped = std::min(buffer.size(), toDiscard);
            buffer.consume(buffer.size());
            toDiscard -= dropped;
            if (toDiscard == 0) return Reply(Malformed(), true);
            const asio::mutable_buffer space = buffer.prepare(std::min(kReadBytes, toDiscard));
            const int got = SSL_read(ssl.get(), space.data(), static_cast<int>(space.size()));
            if (got <= 0) return AwaitTls(got, &Connection::Discard);
            buffer.commit(static_cast<size_t>(got));
        }
    }

    void Dispatch() {
        http::request<http::string_body>& message = parser->get();
        isKeptAlive = message.keep_alive();
        isOldHttp = message.version() < 11;
        const std::string_view target = message.target();
        const std::string_view path = target.substr(0, target.find('?'));
        const bool isGet = message.method() == http::verb::get;
        if (!path.starts_with('/') || (isGet ? path.size() != 1 : path.size() > kMaxPath + 1)) {
            return Reply({.status = 404, .body = "", .contentType = "text/plain"});
        }
        Request request{.path = std::string(path.substr(1)), .fields = {}, .address = address};
        if (!isGet) {
            if (message.body().size() > kMaxBodyBytes) return Reply(Malformed(), true);
            std::optional<FormFields> fields = ReadForm(message[http::field::content_type], message.body(), kMaxFields);
            if (!fields) return Reply(Malformed(), true);
            request.fields = std::move(*fields);
        }
        parser.reset();
        deadline = kNever;
        if (GameServer::IsAnsweredAtOnce(request.path)) return HoldBack(door.server.Handle(request, kHeadRoom));
        if (std::optional<Response> answered = door.server.AnswerAtOnce(request, kHeadRoom))
            return HoldBack(std::move(*answered));
        pending = std::move(request);
        door.workers.Post(shared_from_this());
    }

    void HoldBack(Response response) {
        if (response.delaySeconds <= 0) return Reply(std::move(response));
        holdBack = std::make_unique<asio::steady_timer>(loop.context);
        holdBack->expires_after(
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(response.delaySeconds)));
        holdBack->async_wait(
            [self = shared_from_this(), response = std::move(response)](const ErrorCode& error) mutable {
                self->holdBack.reset();
                if (!error && !self->isExpired) self->Reply(std::move(response));
            });
    }

    // The answer's head and body go out in one buffer, and so mostly in one record: the head is written into the room
    // before the body.
    void Reply(Response response, bool isLast = false) {
        isLast = isLast || !isKeptAlive;
        // Written by hand: a formatting library's parsing of the pattern costs more than the rest of the head.
        std::string head;
        head.reserve(160);
        head += "HTTP/1.1 ";
        AppendNumber(head, response.status);
        head += ' ';
        head += http::obsolete_reason(static_cast<http::status>(response.status));
        head += "\r\nContent-Type: ";
        head += response.contentType;
        head += "\r\nContent-Length: ";
        AppendNumber(head, response.Body().size());
        head += "\r\n";
        if (!response.date.empty()) {
            head += "Date: ";
            head += response.date;
            head += "\r\n";
        }
        if (isLast) {
            head += "Connection: close\r\n";
        } else if (isOldHttp) {
            head += "Connection: keep-alive\r\n";
        }
        head += "\r\n";
        const std::string_view headText(head);
        if (headText.size() <= response.bodyAt) {
            written = response.bodyAt - headText.size();
            out = std::move(response.body);
            out.replace(written, headText.size(), headText);
        } else {
            out = headText;
            out += response.Body();
            written = 0;
        }
        afterWrite = isLast ? &Connection::Linger : &Connection::AwaitRequest;
        deadline = Clock::now() + std::chrono::seconds(door.limits.requestSeconds);
        Write();
    }

    void Write() {
        while (written < out.size()) {
            const int sent = SSL_write(ssl.get(), out.data() + written, static_cast<int>(out.size() - written));
            if (sent <= 0) return AwaitTls(sent, &Connection::Write);
            written += static_cast<size_t>(sent);
        }
        ((*this).*afterWrite)();
    }

    // Closing a socket with unread bytes resets the connection, and the peer loses the answer that it has not read
    // yet. So the answer is followed by the end of the stream, and what the peer still sends is dropped for a while.
    void Linger() {
        SSL_shutdown(ssl.get());
        ERR_clear_error();
        ::shutdown(socket.native_handle(), SHUT_WR);
        deadline = Clock::now() + kLinger;
        Drop();
    }

    void Drop() {
        char dropped[4096];
        ssize_t got = 0;
        while ((got = recv(socket.native_handle(), dropped, sizeof dropped, MSG_DONTWAIT)) > 0) {
        }
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) Await(tcp::socket::wait_read, &Connection::Drop);
    }

    Door& door;
    Loop& loop;
    tcp::socket socket;
    std::unique_ptr<SSL, FreeSsl> ssl;
    const std::string direct;
    // The player's, whether it came straight or through a proxy.
    std::string address;
    bool isSeated = false;
    bool isExpired = false;
    bool isWaiting = false;
    // A read of the socket is under way, into `inbox`.
    bool isReading = false;
    // That read is being ended, so that the connection may rest.
    bool isResting = false;
    bool hasReceived = false;
    bool isHeadChecked = false;
    bool isRequestBegun = false;
    bool isKeptAlive = true;
    bool isOldHttp = false;
    std::string proxyLine;
    boost::beast::flat_buffer buffer;
    std::optional<http::request_parser<http::string_body>> parser;
    // What is left of a refused body.
    size_t toDiscard = 0;
    std::string out;
    size_t written = 0;
    Step afterWrite = nullptr;
    std::unique_ptr<asio::steady_timer> holdBack;
    std::unique_ptr<char[]> inbox;
    // The request that a worker answers.
    Request pending;
};

void Workers::Run(Worker& worker) {
    std::shared_ptr<Connection> job;
    while (true) {
        if (job) {
            Connection& connection = *job;
            connection.Answer(std::move(job));
        }
        if (isTrimWanted.exchange(false)) malloc_trim(0);
        std::unique_lock lock(mutex);
        if (!waiting.empty()) {
            job = std::move(waiting.front());
            waiting.pop_front();
            continue;
        }
        if (isStopping) return;
        idle.push_back(&worker);
        lock.unlock();
        worker.wake.acquire();
        job = std::move(worker.job);
    }
}

tcp::endpoint Endpoint(asio::io_context& context, const std::string& host, int port) {
    ErrorCode error;
    const auto found = tcp::resolver(context).resolve(host, std::to_string(port), tcp::resolver::passive, error);
    if (error || found.empty()) throw Error("cannot listen on {}:{}", host, port);
    return found.begin()->endpoint();
}

Door::Door(GameServer& server, const std::string& host, int port, const CertificateFiles& files,
           const DoorLimits& limits)
    : server(server),
      limits(limits),
      tls(TlsContext(files)),
      workers(static_cast<size_t>(std::max(server.StoreConnections(), 1))),
      loops([] {
          std::vector<std::unique_ptr<Loop>> made(static_cast<size_t>(std::clamp(CoresOfThisProcess(), 1, kMostLoops)));
          for (auto& loop : made) loop = std::make_unique<Loop>();
          return made;
      }()),
      acceptor(loops.front()->context),
      acceptAgain(loops.front()->context) {
    // A peer that has gone would otherwise end the process on the next write to it.
    std::signal(SIGPIPE, SIG_IGN);
    ErrorCode error;
    const tcp::endpoint endpoint = Endpoint(loops.front()->context, host, port);
    acceptor.open(endpoint.protocol(), error);
    // Without it a server started again would wait for the last one's connections to time out; SO_REUSEPORT, which
    // would let a second server share the port unnoticed, stays off.
    if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor.bind(endpoint, error);
    if (!error) acceptor.listen(kBacklog, error);
    if (error) throw Error("cannot listen on {}:{}", host, port);

    Accept();
    for (const auto& loop : loops) {
        Sweep(*loop);
        loop->thread = std::thread([&context = loop->context] { context.run(); });
    }
}

Door::~Door() {
    {
        const std::lock_guard lock(mutex);
        isStopping = true;
    }
    for (const auto& loop : loops) loop->context.stop();
    for (const auto& loop : loops) loop->thread.join();
    workers.Join();
    ErrorCode ignored;
    acceptor.close(ignored);
    // Whatever the loops still held ends with them, and their connections close.
}

void Door::Sweep(Loop& loop) {
    const Clock::time_point now = Clock::now();
    for (Connection* connection = loop.first; connection; connection = connection->next) {
        if (connection->deadline <= now) {
            connection->deadline = kNever;
            connection->Expire();
        } else {
            connection->Rest();
        }
    }
    if (&loop == loops.front().get()) GiveBackMemory();
    loop.sweep.expires_after(kSweepEvery);
    loop.sweep.async_wait([this, &loop](const ErrorCode& error) {
        if (!error) Sweep(loop);
    });
}

// The allocator keeps what a burst of connections freed, for connections that may never come again. Giving it back
// takes a while, which the loop's connections would spend waiting.
void Door::GiveBackMemory() {
    {
        const std::lock_guard lock(mutex);
        if (mostOpen - open < kClosedToGiveBack) return;
        mostOpen = open;
    }
    workers.GiveBackMemory();
}

void Door::Accept() {
    Loop& loop = *loops[nextLoop++ % loops.size()];
    acceptor.async_accept(loop.context, [this, &loop](const ErrorCode& error, tcp::socket socket) {
        if (error == asio::error::operation_aborted) return;
        if (error) {
            // Most likely out of files for the moment; the connections that wait are taken once some close.
            Log::Warning("The game server could not take a connection: {}", error.message());
            acceptAgain.expires_after(kAcceptAgain);
            acceptAgain.async_wait([this](const ErrorCode& waited) {
                if (!waited) Accept();
            });
            return;
        }
        bool isFull = false;
        {
            const std::lock_guard lock(mutex);
            isFull = ++open >= std::max(limits.connections, 1);
            mostOpen = std::max(mostOpen, open);
            isAcceptPaused = isFull;
        }
        ErrorCode ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        socket.non_blocking(true, ignored);
        auto connection = std::make_shared<Connection>(*this, loop, std::move(socket));
        asio::post(loop.context, [connection = std::move(connection)] { connection->Start(); });
        if (!isFull) Accept();
    });
}

bool Door::TakeSeat(const std::string& address) {
    const std::lock_guard lock(mutex);
    int& taken = seatsTaken[address];
    if (limits.connectionsPerAddress > 0 && taken >= limits.connectionsPerAddress) {
        if (taken == 0) seatsTaken.erase(address);
        return false;
    }
    ++taken;
    return true;
}

void Door::Closed(const std::string* seat) {
    const std::lock_guard lock(mutex);
    if (seat) {
        const auto taken = seatsTaken.find(*seat);
        if (taken != seatsTaken.end() && --taken->second <= 0) seatsTaken.erase(taken);
    }
    if (--open < std::max(limits.connections, 1) && isAcceptPaused && !isStopping) {
        isAcceptPaused = false;
        asio::post(acceptor.get_executor(), [this] { Accept(); });
    }
}

}  // namespace

struct HttpsDoor::Listener : Door {
    using Door::Door;
};

HttpsDoor::HttpsDoor(GameServer& server, const std::string& host, int port, const CertificateFiles& files,
                     const DoorLimits& limits)
    : listener(std::make_unique<Listener>(server, host, port, files, limits)) {}

HttpsDoor::~HttpsDoor() = default;

int HttpsDoor::Port() const { return listener->acceptor.local_endpoint().port(); }

}  // namespace backend
