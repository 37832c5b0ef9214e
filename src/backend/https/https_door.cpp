#include "backend/https/https_door.h"

#include <condition_variable>
#include <thread>

#include <httplib.h>

#include "backend/game_server.h"
#include "backend/https/allowance.h"
#include "engine/core/error.h"

namespace backend {
namespace {

constexpr size_t kMaxBodyBytes = 1024 * 1024;
// A body that is somewhat too large is read to its end, so that its sender hears the refusal.
constexpr size_t kMaxReadBytes = 4 * kMaxBodyBytes;
constexpr size_t kMaxFields = 16;
// A connection that is kept alive holds its thread.
constexpr size_t kThreads = 64;
constexpr int kKeepAliveSeconds = 1;
constexpr int kHttpBadRequest = 400;

// The size limit only holds for a body whose length is announced and that is not packed.
bool IsBounded(const httplib::Request& request) {
    if (request.has_header("Transfer-Encoding") || request.has_header("Content-Encoding")) return false;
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

// The library's own choice would let a second server share the port unnoticed.
void ReuseAddressOnly(int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

struct HttpsDoor::Listener {
    Listener(GameServer& server, const CertificateFiles& files);
    void Answer(const Request& request, httplib::Response& out);

    GameServer& server;
    httplib::SSLServer https;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable closing;
    bool isClosing = false;
};

HttpsDoor::Listener::Listener(GameServer& server, const CertificateFiles& files)
    : server(server), https(files.certificate.c_str(), files.key.c_str()) {
    if (!https.is_valid()) throw Error("{} and {} are not a certificate and its key", files.certificate, files.key);
    https.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    https.set_socket_options(ReuseAddressOnly).set_tcp_nodelay(true);
    https.set_payload_max_length(kMaxBodyBytes).set_keep_alive_timeout(kKeepAliveSeconds);

    allowance::Enforce(*https.ssl_context());
    https.set_post_routing_handler([](const httplib::Request&, httplib::Response&) { allowance::Renew(); });
    https.set_pre_routing_handler([](const httplib::Request& in, httplib::Response& out) {
        AskForPlainAnswer(in);
        if (IsBounded(in)) {
            allowance::AdmitBody(kMaxReadBytes);
            return httplib::Server::HandlerResponse::Unhandled;
        }
        RefuseMalformed(out);
        return httplib::Server::HandlerResponse::Handled;
    });
    https.Get("/", [this](const httplib::Request&, httplib::Response& out) { Answer({}, out); });
    https.Post("/(.{0,64})",
               [this](const httplib::Request& in, httplib::Response& out, const httplib::ContentReader& read) {
                   Request request{.path = in.matches[1]};
                   if (!ReadForm(in, read, request)) return RefuseMalformed(out);
                   Answer(request, out);
               });
}

void HttpsDoor::Listener::Answer(const Request& request, httplib::Response& out) {
    const Response response = server.Handle(request);
    if (response.delaySeconds > 0) {
        std::unique_lock lock(mutex);
        closing.wait_for(lock, std::chrono::duration<double>(response.delaySeconds), [this] { return isClosing; });
    }
    out.status = response.status;
    out.set_header("Date", response.date);
    out.set_content(response.body, response.contentType);
}

HttpsDoor::HttpsDoor(GameServer& server, const std::string& host, int wantedPort, const CertificateFiles& files)
    : listener(std::make_unique<Listener>(server, files)), port(wantedPort) {
    httplib::SSLServer& https = listener->https;
    const bool isBound = port == 0 ? (port = https.bind_to_any_port(host)) > 0 : https.bind_to_port(host, port);
    if (!isBound) throw Error("cannot listen on {}:{}", host, wantedPort);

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
    listener->thread.join();
}

}  // namespace backend
