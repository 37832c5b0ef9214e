// The game server's tables, one description for both stores. Everything of a player hangs on the account's row, and
// goes with it. A store keeps the number of the last step that it has taken, and a server takes the steps after it.
#pragma once

#include "backend/storage/database.h"

namespace backend {

inline constexpr int kSchemaVersion = 3;

// Takes the store up to `version`, one step at a time, all in one transaction; servers that start together take
// turns. A store that is newer than this server knows throws.
void Upgrade(Database& db, int version = kSchemaVersion);

}  // namespace backend
