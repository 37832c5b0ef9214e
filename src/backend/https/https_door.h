// Puts a game server on the network from construction to destruction. A few threads wait on every connection at
// once, and the requests that they read run on a pool as large as the store's connections, so that a connection costs
// memory but no thread of its own, however long it idles or however slowly its peer sends.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/https/certificate.h"

namespace backend {

class GameServer;

// What the door lets its peers hold.
struct DoorLimits {
    // Open at once; more wait until one closes.
    int connections = 1024;
    // 0: no limit
    int connectionsPerAddress = 32;
    // For a request's head and body, from its first byte, and for a new connection's handshake; and again for its
    // answer.
    int requestSeconds = 10;
    // How long a connection is kept open with no request, for however many requests it carries.
    int idleSeconds = 15;
    // Proxies in front that name each player's address by the PROXY protocol, as `PeerAddress` gives them.
    std::vector<std::string> proxies;
};

class HttpsDoor {
public:
    // Port 0 takes any free one. Throws when the address or the certificate cannot be used.
    HttpsDoor(GameServer& server, const std::string& host, int port, const CertificateFiles& files,
              const DoorLimits& limits = {});
    ~HttpsDoor();

    int Port() const;

private:
    struct Listener;
    std::unique_ptr<Listener> listener;
};

}  // namespace backend
