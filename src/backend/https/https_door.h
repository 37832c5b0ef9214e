// Puts a game server on the network: it listens on threads of its own from construction to destruction, and hands on
// only requests of a bounded size.
#pragma once

#include <memory>
#include <string>

#include "backend/https/certificate.h"

namespace backend {

class GameServer;

class HttpsDoor {
public:
    // Port 0 takes any free one. Throws when the address or the certificate cannot be used.
    HttpsDoor(GameServer& server, const std::string& host, int port, const CertificateFiles& files);
    ~HttpsDoor();

    int Port() const { return port; }

private:
    struct Listener;
    std::unique_ptr<Listener> listener;
    int port;
};

}  // namespace backend
