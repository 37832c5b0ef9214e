#include "backend/https/https_door.h"

#include <algorithm>
#include <condition_variable>
#include <limits>
#include <thread>

#include <httplib.h>

#include "backend/game_server.h"
#include "backend/https/allowance.h"
#include "backend/https/workers.h"
#include "engine/core/error.h"

namespace backend {
namespace {

constexpr size_t kMaxBodyBytes = 1024 * 1024;
// A body that is somewhat too large is read to its end, so that its sender hears the refusal.
constexpr size_t kMaxReadBytes = 4 * kMaxBodyBytes;
constexpr size_t kMaxFields = 16;
constexpr int kHttpBadRequest = 400;
// Players who arrive together wait in it for their turn to be accepted, rather than try again a second later.
constexpr int kBacklog = 1024;

// Two lengths, or one that is not a plain number, would let a proxy in front and this server read where a request
// ends differently: what one takes for a body, the other would take for a further request.
bool HasPlainLength(const httplib::Request& request) {
    const auto [first, end] = request.headers.equal_range("Content-Length");
    const auto isPlain = [&first](const auto& header) {
        const std::string& value = header.second;
        return !value.empty() && value == first->second &&
               std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; });
    };
    return std::all_of(first, end, isPlain);
}

// The size limit only holds for a body whose length is announced and that is not packed.
bool IsBounded(const httplib::Request& request) {
    if (request.has_header("Transfer-Encoding") || request.has_header("Content-Encoding")) return false;
    if (!HasPlainLength(request)) return false;
    return request.method == "GET" || (request.method == "POST" && request.has_header("Content-Length"));
}

// The library would repeat an answer for each of thousands of ranges, or spend seconds packing it. It has no switch
// for either, but the request that it shows as constant is not.
void AskForPlainAnswer(const httplib::Request& request) {
    auto& edited = const_cast<httplib::Request&>(request);
    edited.ranges.clear();
    edited.headers.erase("Accept-Encoding");
}

// Only multipart forms carry anything that the server reads.
bool ReadForm(const httplib::Request& from, const httplib::ContentReader& read, Request& request) {
    if (!from.is_multipart_form_data()) return read([](const char*, size_t) { return true; });
    return read(
        [&](const httplib::MultipartFormData& part) {
            request.fields.emplace_back(part.name, "");
            return request.fields.size() <= kMaxFields;
        },
        [&](const char* bytes, size_t size) {
            if (!request.fields.empty()) request.fields.back().second.append(bytes, size);
            return true;
        });
}

void RefuseMalformed(httplib::Response& out) {
    out.status = std::max(out.status, kHttpBadRequest);
    out.set_header("Connection", "close");
    out.set_content(fmt::format(R"({{"result_code":{}}})", static_cast<int>(Code::BadRequest)), "application/json");
}

// Where an unbounded request ends is unknown, so whatever follows cannot be told from the rest of its body; the
// library would read it as a further request.
void RefuseUnbounded(httplib::Response& out) {
    Allowance::EndAfterAnswer();
    RefuseMalformed(out);
}

}  // namespace

struct HttpsDoor::Listener {
    Listener(GameServer& server, const CertificateFiles& files, const DoorLimits& limits);
    void Answer(Request& request, httplib::Response& out);

    GameServer& server;
    Allowance allowance;
    httplib::SSLServer https;
    int listening = -1;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable closing;
    bool isClosing = false;
};

HttpsDoor::Listener::Listener(GameServer& server, const CertificateFiles& files, const DoorLimits& limits)
    : server(server),
      allowance({.connectionsPerAddress = limits.connectionsPerAddress,
                 .requestSeconds = limits.requestSeconds,
                 .proxies = limits.proxies}),
      https(files.certificate.c_str(), files.key.c_str()) {
    if (!https.is_valid()) throw Error("{} and {} are not a certificate and its key", files.certificate, files.key);
    const auto connections = static_cast<size_t>(std::max(limits.connections, 1));
    https.new_task_queue = [connections] { return new Workers(connections, Allowance::EndConnection); };
    // The library's own choice would let a second server share the port unnoticed.
    https.set_socket_options([this](int socket) {
        listening = socket;
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    https.set_tcp_nodelay(true).set_payload_max_length(kMaxBodyBytes);
    // Its own limit is a handful of requests, after which the client pays for a new handshake.
    https.set_keep_alive_max_count(std::numeric_limits<size_t>::max()).set_keep_alive_timeout(limits.idleSeconds);

    allowance.Enforce(*https.ssl_context());
    https.set_post_routing_handler([](const httplib::Request&, httplib::Response&) { Allowance::Renew(); });
    https.set_pre_routing_handler([](const httplib::Request& in, httplib::Response& out) {
        AskForPlainAnswer(in);
        if (IsBounded(in)) {
            Allowance::AdmitBody(kMaxReadBytes);
            return httplib::Server::HandlerResponse::Unhandled;
        }
        RefuseUnbounded(out);
        return httplib::Server::HandlerResponse::Handled;
    });
    https.Get("/", [this](const httplib::Request&, httplib::Response& out) {
        Request request;
        Answer(request, out);
    });
    https.Post("/(.{0,64})",
               [this](const httplib::Request& in, httplib::Response& out, const httplib::ContentReader& read) {
                   Request request{.path = in.matches[1]};
                   if (!ReadForm(in, read, request)) return RefuseMalformed(out);
                   Answer(request, out);
               });
}

void HttpsDoor::Listener::Answer(Request& request, httplib::Response& out) {
    request.address = Allowance::Address();
    const Response response = server.Handle(request);
    if (response.delaySeconds > 0) {
        std::unique_lock lock(mutex);
        closing.wait_for(lock, std::chrono::duration<double>(response.delaySeconds), [this] { return isClosing; });
    }
    out.status = response.status;
    out.set_header("Date", response.date);
    out.set_content(response.body, response.contentType);
}

HttpsDoor::HttpsDoor(GameServer& server, const std::string& host, int wantedPort, const CertificateFiles& files,
                     const DoorLimits& limits)
    : listener(std::make_unique<Listener>(server, files, limits)), port(wantedPort) {
    httplib::SSLServer& https = listener->https;
    const bool isBound = port == 0 ? (port = https.bind_to_any_port(host)) > 0 : https.bind_to_port(host, port);
    if (!isBound) throw Error("cannot listen on {}:{}", host, wantedPort);
    // The library's queue of waiting connections is only five long.
    listen(listener->listening, kBacklog);

    listener->thread = std::thread([&https] { https.listen_after_bind(); });
    // Until it runs, it could not be stopped.
    while (!https.is_running()) std::this_thread::yield();
}

HttpsDoor::~HttpsDoor() {
    {
        const std::lock_guard lock(listener->mutex);
        listener->isClosing = true;
    }
    listener->closing.notify_all();
    listener->https.stop();
    // Kept connections would otherwise stay until they had been idle for long enough.
    listener->allowance.HangUpAll();
    listener->thread.join();
}

}  // namespace backend
