/*
 * Runs the server from start to stop on the calling thread. Settings are put together first, then
 * the game server is built from them, then the door that feeds it requests, and the thread sleeps
 * until a stop signal. Shutdown is the return itself: the locals are destroyed in reverse order,
 * so their order of declaration matters.
 */
#include "backend/https/serve.h"

#include <csignal>
#include <cstdio>

#include <sys/resource.h>

#include "backend/game_server.h"
#include "backend/https/https_door.h"
#include "backend/https/peer_address.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/resource_folder.h"
#include "engine/core/settings.h"
#include "engine/core/strings.h"

namespace backend {
namespace {

constexpr int kLastPort = 65535;

struct Address {
    std::string host;
    int port = 0;
};

// "HOST:PORT", with an IPv6 host in brackets.
Address ParseAddress(const std::string& text) try {
    // The last colon splits the text, since an IPv6 host has colons of its own: "[::1]:8443" gives
    // "::1" and 8443.
    const size_t colon = text.rfind(':');
    if (colon == 0 || colon == text.npos) throw Refusal{Code::BadRequest};
    std::string host = text.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    return {host, static_cast<int>(IntegerIn(text.substr(colon + 1), 0, kLastPort))};
} catch (const Refusal&) {
    // Also reached when `IntegerIn` refuses the port, as with "localhost:70000", so that the user
    // sees the text they typed and not a bare code.
    throw Error("\"{}\" is not HOST:PORT", text);
}

// Before any thread starts, so that only `sigwait` sees them.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Threads inherit the mask of the thread that starts them, so those started later leave these
    // signals to `sigwait` too.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

// Each connection is a file, and the usual first limit of 1,024 would end a server long before its connections do.
void AllowAllFiles() {
    rlimit files{};
    // Raises the soft limit to the hard one, which needs no privilege. A failure is ignored and
    // leaves the old limit in force.
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur >= files.rlim_max) return;
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

std::string ReadResource(const std::string& path) { return ReadFile(ResourceFolder() + "/" + path); }

std::vector<std::string> Proxies(const Settings& settings) {
    std::vector<std::string> proxies;
    for (const std::string_view address : Words(settings.Text("limits.proxies"))) {
        // Stored in the form that `PeerAddress` gives a peer, so the two compare as equal text. An
        // IPv6 proxy therefore stands for its whole /64.
        proxies.push_back(PeerAddress(std::string(address)));
        if (proxies.back().empty()) settings.Reject("limits.proxies", "IP addresses");
    }
    return proxies;
}

}  // namespace

void Serve(const ServeOptions& options) {
    const Address address = ParseAddress(options.listen);
    Settings settings;
    if (!options.settingsFile.empty()) settings.OverrideFromFile(options.settingsFile);

    CreatePrivateFolder(options.dataDir);
    // Held until `Serve` returns, and released after the door and the server are gone, as it is
    // declared before them.
    const FolderLock lock(options.dataDir);
    // Set after the settings file is read, so that the option wins over it.
    if (!options.database.empty()) settings.Set("backend.database", options.database);
    Config config = Config::Read(settings, ReadResource, options.dataDir);
    config.computerWaitSeconds = settings.Integer("rooms.shared_computer_wait_seconds");
    GameServer server(std::move(config));
    const CertificateFiles files =
        options.files.certificate.empty() ? OwnCertificate(options.dataDir, address.host) : options.files;

    const sigset_t stopSignals = BlockStopSignals();
    AllowAllFiles();
    const DoorLimits limits = {.connections = settings.Integer("limits.connections"),
                               .connectionsPerAddress = settings.Integer("limits.connections_per_address"),
                               .requestSeconds = settings.Integer("limits.request_seconds"),
                               .idleSeconds = settings.Integer("limits.idle_seconds"),
                               .proxies = Proxies(settings)};
    // Declared after `server`, which it refers to, so it is destroyed first and never outlives it.
    const HttpsDoor door(server, address.host, address.port, files, limits);
    // Asks the door for the port, since the one in `address` may be 0. The flush shows the line at
    // once even when the output is a pipe.
    fmt::print("Listening on {}:{} with the certificate {}\n", address.host, door.Port(), files.certificate);
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace backend
