/*
 * Answers the game server's requests inside the process when the settings name no host.
 * ConnectToGameServer() wraps the present transport in an InProcessTransport, which passes
 * requests for other hosts on to it. A request for the in-process host is handled during Send(),
 * but its answer is held back until Poll() has counted down the delay.
 */
#include "online/in_process_server.h"

#include "backend/game_server.h"
#include "engine/core/log.h"
#include "engine/io/configuration.h"
#include "engine/io/http.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "engine/io/wall_clock.h"
#include "engine/scene/frame_clock.h"
#include "online/protocol/server_api.h"

namespace {

backend::Config ReadConfig() {
    const auto readResource = [](const std::string& path) { return Service<Resources>().Read(path); };
    auto config = backend::Config::Read(Service<Configuration>(), readResource, Service<Preferences>().Folder());
    config.now = [] { return Service<WallClock>().UnixSeconds(); };
    config.syncsEachCommit = false;
    return config;
}

backend::Response Ask(const HttpRequest& request) {
    // The bool serves as the number of characters to drop: "/login" becomes "login", and a path
    // without the slash stays whole.
    const std::string_view path = request.Path();
    backend::Request plain{.path = std::string(path.substr(path.starts_with('/')))};
    for (const HttpField& field : request.form) plain.fields.emplace_back(field.name, field.value);
    // The first request also makes the server, so a failure to open its database shows up here. It
    // becomes a response with status 0 instead of an exception in the sender.
    try {
        return Service<InProcessServer>().Server().Handle(plain);
    } catch (const std::exception& error) {
        Log::Warning("The game server cannot start: {}", error.what());
        return {.status = 0};
    }
}

// Answers arrive in a later frame, as they do from a network.
class InProcessTransport final : public HttpTransport {
public:
    explicit InProcessTransport(std::unique_ptr<HttpTransport> outside) : outside(std::move(outside)) {}

    Future<HttpResponse> Send(const HttpRequest& request) override {
        if (request.Host() != ServerApi::kInProcessHost && outside) return outside->Send(request);

        // This reference holds just as long as the vector doesn't grow, so Ask() must not send
        // through this transport.
        Exchange& exchange = exchanges.emplace_back();
        // With no outside transport, a foreign host gets the default failure at the next Poll().
        if (request.Host() != ServerApi::kInProcessHost) return exchange.answer.GetFuture();

        backend::Response response = Ask(request);
        // With a timeout of 10 seconds, a delay of 3 delivers the response after 3. A delay of 10
        // or more delivers "no answer" after 10, though the server has already handled the
        // request.
        exchange.secondsLeft = std::min<double>(response.delaySeconds, request.timeoutSeconds);
        if (response.delaySeconds < request.timeoutSeconds) {
            exchange.response = {response.status, std::move(response.body), {{"date", response.date}}};
        }
        return exchange.answer.GetFuture();
    }

    void Poll() override {
        if (outside) outside->Poll();
        for (Exchange& exchange : exchanges) {
            // Unscaled time, so that slow motion or a stopped game doesn't hold answers back.
            exchange.secondsLeft -= Service<FrameClock>().UnscaledDeltaTime();
            if (exchange.secondsLeft <= 0) exchange.answer.Resolve(std::move(exchange.response));
        }
        // The same test as in the loop above, so an exchange goes in the Poll() that resolved it
        // and isn't resolved twice.
        std::erase_if(exchanges, [](const Exchange& exchange) { return exchange.secondsLeft <= 0; });
    }

private:
    struct Exchange {
        Promise<HttpResponse> answer;
        HttpResponse response = HttpResponse::Failure("no answer");
        double secondsLeft = 0;
    };

    std::unique_ptr<HttpTransport> outside;
    std::vector<Exchange> exchanges;
};

bool IsThisMachine(std::string_view host) {
    // A port may follow: "localhost:80" passes, but "localhostess" doesn't.
    return host == "localhost" || host.starts_with("localhost:") || host.starts_with("127.") ||
           host.starts_with("[::1]");
}

}  // namespace

// Defined here because the unique_ptr needs the complete GameServer type, which the header just
// declares.
InProcessServer::InProcessServer() = default;
InProcessServer::~InProcessServer() = default;

backend::GameServer& InProcessServer::Server() {
    // If making the server throws, the pointer stays empty and the next call tries again.
    if (!server) server = std::make_unique<backend::GameServer>(ReadConfig());
    return *server;
}

void ConnectToGameServer() {
    // A faulty setting is reported now, rather than at the first request.
    ReadConfig();

    const Settings& settings = Service<Configuration>();
    Http& http = Service<Http>();
    const std::string& host = settings.Text("server.host");
    if (host.empty()) {
        // The inner call takes the current transport out, and the new one keeps it as its outside.
        http.SetTransport(std::make_unique<InProcessTransport>(http.SetTransport(nullptr)));
    } else if (IsThisMachine(host) && settings.Text("network.reachability") == "auto") {
        http.OverrideReachability(true);
    }
}
