// The game server of a player who has named no host: the same handler that `thirdtouch-server` runs, called from the
// main loop. It opens no port, keeps its database beside the preferences and follows the game's wall clock, so a run
// on virtual time repeats exactly.
#pragma once

#include <memory>

#include "engine/scene/system.h"

namespace backend {
class GameServer;
}

class InProcessServer final : public System {
public:
    InProcessServer();
    ~InProcessServer() override;

    // Made on first use. Throws when its database cannot be opened.
    backend::GameServer& Server();

private:
    std::unique_ptr<backend::GameServer> server;
};

// Without a host in the settings, sends the game server's requests to the in-process one. Either that or a server on
// this machine makes the device count as connected. Call it after any other transport has been put in.
void ConnectToGameServer();
